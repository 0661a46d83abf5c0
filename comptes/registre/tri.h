// Ctrl+F puis T : les opérations remises dans l'ordre des dates, celles d'un même jour
// dans leur ordre, le report en tête.
#pragma once

namespace comptes {

void Trie_par_date();  // demande d'abord « Trier par date (O/N) ? »

}  // namespace comptes
