// Interne à la boîte à outils : une passe d'édition d'un champ d'une ligne.
#pragma once
#include <bitset>

#include "ecran/ecran.h"

namespace ecran {

// Les codes que la saisie en cours accepte ; Saisie les fixe avant chaque édition.
std::bitset<256>& Caracteres_permis();

// Édite texte dans le champ jusqu'à Entrée, Échap, Haut ou Bas (rendue dans touche).
// Le texte rendu est celui de l'édition, quelle que soit la touche. Avec remplace_au_debut,
// un caractère tapé avant tout déplacement ou effacement remplace le texte de départ.
void Edite_champ(TEXTE& texte, std::uint8_t couleur_texte, std::uint8_t couleur_fond, int colonne, int ligne,
                 int largeur, int longueur, TOUCHE& touche, bool remplace_au_debut = false);

}  // namespace ecran
