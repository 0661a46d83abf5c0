// Relevé OFX ou QFX, 1.x (SGML) ou 2.x (XML), lu par libofx : opérations avec leur
// FITID, solde de fin (LEDGERBAL).
#pragma once
#include <string>
#include <variant>

#include "comptes/entrees/releve.h"

namespace comptes {

std::variant<RELEVE, ERREUR_RELEVE> Lit_ofx(const std::string& chemin);

}  // namespace comptes
