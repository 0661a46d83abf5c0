// Un relevé de banque lu d'un fichier (OFX, QIF ou CSV), avant d'entrer au registre :
// textes en UTF-8, montants en centimes exacts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comptes/donnees/dates_completes.h"

namespace comptes {

struct LIGNE_BANQUE {
    DATE_COMPLETE date;
    std::int64_t centimes = 0;
    std::string tiers, type, numero, categorie, notes;  // UTF-8, coupés plus tard
    char marque = ' ';                                  // ' ', 'X' ou '@' (QIF seulement)
    std::string fitid;                                  // identifiant OFX de la banque
    bool ouverture = false;                             // solde d'ouverture d'un QIF
    int ligne = 0;                                      // dans le fichier, pour les messages
};

struct LIGNE_REFUSEE {
    int ligne = 0;
    std::string raison;
};

struct RELEVE {
    std::vector<LIGNE_BANQUE> lignes;
    std::vector<LIGNE_REFUSEE> refusees;   // lues mais illisibles, laissées de côté
    std::optional<std::int64_t> solde;     // solde de fin de relevé, en centimes
};

// Un fichier qui ne se lit pas : la ligne et la raison ; rien n'est importé.
struct ERREUR_RELEVE {
    int ligne = 0;  // 0 : le fichier entier
    std::string raison;
};

}  // namespace comptes
