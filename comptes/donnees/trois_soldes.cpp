/*
 * One pass adds each amount to net, to pointe if marked X or @, to banque if @; no operations
 * gives zeros.
 */
#include "comptes/donnees/trois_soldes.h"

namespace comptes {

SOLDES Soldes_de(std::span<const OPERATION> operations) {
    SOLDES s;
    for (const OPERATION& op : operations) {
        const double montant = op.Montant();
        const char marque = op.Marque();
        if (marque == '@') s.banque += montant;
        if (marque == '@' || marque == 'X') s.pointe += montant;
        s.net += montant;
    }
    return s;
}

}  // namespace comptes
