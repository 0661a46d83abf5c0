/*
 * Puts the open register in date order after the user agrees, leaving its first operation where it
 * is. The sort runs on a copy, so registre changes only if the order was wrong; the change is then
 * noted, the balances recomputed and the table redrawn.
 */
#include "comptes/registre/tri.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "comptes/donnees/donnees.h"
#include "comptes/donnees/dates_completes.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/soldes.h"
#include "pc/temps/horloge.h"

namespace comptes {
namespace {

// Une date qui n'existe pas au calendrier va après toutes les autres.
std::tuple<int, int, int> Cle(const OPERATION& op, int annee_du_jour) {
    const auto d = Date_complete(op.date.Texte(), annee_du_jour);
    if (!d) return {9999, 99, 99};
    return {d->an, d->mois, d->jour};
}

}  // namespace

void Trie_par_date() {
    // With the first operation fixed, two operations leave just one to sort, so the question would
    // be pointless.
    if (registre.nombre < 3) return;
    if (Question_o_n_echap("Trier par date (O/N) ?") != 'O') return;
    const int an = pc::Date_dos().an;
    // La case 1 est le report : il reste en tête.
    std::vector<OPERATION> ops(registre.operations.begin() + 1, registre.operations.begin() + registre.nombre);
    const auto avant = [an](const OPERATION& a, const OPERATION& b) { return Cle(a, an) < Cle(b, an); };
    if (std::is_sorted(ops.begin(), ops.end(), avant)) {
        Message_momentane("Déjà dans l'ordre des dates");
        return;
    }
    // Stability keeps operations of equal date, and those with impossible dates, in their present
    // order.
    std::stable_sort(ops.begin(), ops.end(), avant);
    std::copy(ops.begin(), ops.end(), registre.operations.begin() + 1);
    Note_modification();
    Calcule_soldes();
    Redessine_table();
}

}  // namespace comptes
