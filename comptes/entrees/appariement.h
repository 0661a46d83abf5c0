// Une ligne de relevé déjà au registre n'y entre pas deux fois : l'opération tapée est
// cochée X, comme on coche un relevé papier ; le reste s'ajoute, coché, à sa date.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "comptes/donnees/operation.h"
#include "comptes/entrees/releve.h"

namespace comptes {

// Fenêtre des dates : l'opération tapée de 4 jours avant à 2 jours après la banque ; un
// chèque de même numéro se retrouve jusqu'à 90 jours avant (encaissé tard).
constexpr int JOURS_AVANT = 4, JOURS_APRES = 2, JOURS_CHEQUE = 90;

struct APPARIEMENT {
    std::vector<OPERATION> operations;  // le registre après l'import
    int ajoutees = 0, cochees = 0, deja_la = 0;
    std::vector<const LIGNE_BANQUE*> ajouts, retrouvees, doublons;  // pour --essai
};

// operations : le registre tel qu'ouvert (la case 1 est le report) ; fitid_vus : les
// identifiants déjà importés dans ce compte.
APPARIEMENT Apparie(const std::vector<OPERATION>& operations, const std::vector<LIGNE_BANQUE>& lignes,
                    const std::set<std::string>& fitid_vus, int annee_du_jour);

}  // namespace comptes
