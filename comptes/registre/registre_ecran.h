// L'écran du registre : cadre, lignes d'opérations, vue et ses déplacements.
#pragma once
#include <cstdint>

#include "ecran/ecran.h"

namespace comptes {

// Lignes de la table des opérations.
constexpr int PREMIERE_LIGNE = 7, DERNIERE_LIGNE = 21;

// Ce que montre la table : l'opération courante et sa ligne d'écran.
struct VUE {
    std::int16_t courante = 0;
    std::uint8_t ligne_courante = PREMIERE_LIGNE - 1;
};
extern VUE vue;

// Attributs de l'écran.
constexpr std::uint8_t A_NOIR = 0, A_GRIS = 8, A_JAUNE = 14, A_BLANC = 15, A_ROUGE = 64, A_ALERTE = 79;

void Dessine_ecran();
void Ecrit_etiquettes();   // les dix touches dans la barre du haut
void Ecrit_date_du_jour(); // ligne 25
void Ecrit_indicateur();   // « courante / nombre », ligne 25

ecran::TEXTE Complete(ecran::TEXTE s, char c, std::uint8_t w);

// Lignes de la table hors de toute opération.
void Ecrit_ligne_vide(int ligne);
void Ecrit_regle_courante(int ligne);

void Affiche_ligne(int i, int r, bool actif);
// Les quinze lignes de la table autour de la vue, aucune active.
void Redessine_table();
void Premiere_page();
void Derniere_page();
void Monte();
void Descend();

// Le rectangle des colonnes 2 à 79 des lignes de la table.
void Ouvre_ligne(int ligne);   // la ligne et celles du dessous descendent
void Ferme_ligne(int ligne);   // celles du dessous remontent, la dernière est vide

}  // namespace comptes
