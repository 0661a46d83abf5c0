// L'histoire entière d'un compte : ses archives d'année, la plus ancienne d'abord,
// puis le compte. Une archive peut tenir plusieurs blocs à la suite (un autre usager
// au même numéro de compte, une autre fois), chacun ouvert par son report : on garde
// celui qui mène au report suivant.
#pragma once
#include <vector>

#include "comptes/donnees/operation.h"

namespace comptes {

// Seul le report le plus ancien reste : les suivants ne font que reprendre les
// totaux archivés ; la somme des montants rendus est donc le Solde Net du compte.
std::vector<OPERATION> Historique(const std::vector<std::vector<OPERATION>>& archives,
                                  const std::vector<OPERATION>& compte);

}  // namespace comptes
