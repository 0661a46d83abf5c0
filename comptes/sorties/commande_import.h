// comptes --importe FORMAT USAGER COMPTE FICHIER : un relevé de banque (OFX, QIF, CSV)
// entre au registre, apparié à ce qui y est déjà, sous le verrou de l'usager et par la
// même sauvegarde que le programme.
#pragma once
#include <string>
#include <vector>

namespace comptes {

// Statuts (ceux de sysexits) ; 64 pour un mauvais usage, le code du DOS pour un compte illisible.
constexpr int STATUT_RELEVE_ILLISIBLE = 65;
constexpr int STATUT_RELEVE_INTROUVABLE = 66;
constexpr int STATUT_REGISTRE_PLEIN = 73;
constexpr int STATUT_USAGER_TENU = 75;
constexpr int STATUT_LECTURE_SEULE = 77;

bool Est_commande_import(const std::string& premier);
int Commande_import(const std::vector<std::string>& arguments);

}  // namespace comptes
