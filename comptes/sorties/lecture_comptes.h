// Lecture seule des fichiers d'un usager, pour la ligne de commande : rien n'est
// écrit, pas même l'archive qu'ouvrir un compte de plus de 500 opérations ferait.
#pragma once
#include <cstdint>
#include <vector>

#include "comptes/donnees/operation.h"
#include "ecran/ecran.h"

namespace comptes {

// Toutes les opérations du fichier, autant qu'il en a. Un échec arrête le
// programme comme ailleurs (code du DOS, rapport sur la sortie d'erreur).
std::vector<OPERATION> Lit_operations(const ecran::TEXTE& nom);
// Rend le code du DOS au lieu d'arrêter (2 : le fichier n'existe pas).
int Essaie_lit_operations(const ecran::TEXTE& nom, std::vector<OPERATION>& operations);

struct ARCHIVE {
    ecran::TEXTE nom;  // tel que le nomme la bibliothèque des données
    int an = 0;        // année entière
};
// Les archives d'année du compte n trouvées dans le dossier, la plus ancienne d'abord.
std::vector<ARCHIVE> Archives_du_compte(std::uint8_t n, int annee_du_jour);

}  // namespace comptes
