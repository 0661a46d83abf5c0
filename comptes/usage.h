// Ce que dit « comptes --help » : touches, fichiers, statuts de sortie.
#pragma once
#include "pc/programme/ligne_commande.h"

namespace comptes {

extern const pc::USAGE USAGE_PROGRAMME;

}  // namespace comptes
