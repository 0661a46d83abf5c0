// Ce que dit « briques --help » : touches, fichiers, statuts de sortie.
#pragma once
#include "pc/ligne_commande.h"

namespace briques {

extern const pc::USAGE USAGE_PROGRAMME;

}  // namespace briques
