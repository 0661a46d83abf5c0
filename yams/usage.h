// Ce que dit « yams --help » : touches, fichiers, statuts de sortie.
#pragma once
#include "pc/programme/ligne_commande.h"

namespace yams {

extern const pc::USAGE USAGE_PROGRAMME;

}  // namespace yams
