// Une construction sans libofx (le navigateur) : un relevé OFX se refuse en le disant.
#include "comptes/entrees/lecture_ofx.h"

namespace comptes {

std::variant<RELEVE, ERREUR_RELEVE> Lit_ofx(const std::string&) {
    return ERREUR_RELEVE{0, "relevés OFX non lus ici (sans libofx) : prenez le QIF ou le CSV de la banque"};
}

}  // namespace comptes
