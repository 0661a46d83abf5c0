/*
 * Lets a change go ahead at once unless the current operation is marked '@', in which case only O
 * allows it.
 */
#include "comptes/registre/rapprochee.h"

#include "comptes/donnees/donnees.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/registre_ecran.h"

namespace comptes {

bool Retouche_permise() {
    // The index is tested first, so Operation is not called with 0 when there is no current
    // operation.
    if (vue.courante < 1 || Marque(Operation(vue.courante)) != '@') return true;
    return Question_o_n_echap("Opération rapprochée : la modifier (O/N) ?") == 'O';
}

}  // namespace comptes
