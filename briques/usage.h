// Ce que dit « briques --help » : touches, fichiers, statuts de sortie.
#pragma once
#include "pc/programme/ligne_commande.h"

namespace briques {

extern const pc::USAGE USAGE_PROGRAMME;

}  // namespace briques
