// Ce que dit « biorythme --help » : touches, fichiers, statuts de sortie.
#pragma once
#include "pc/programme/ligne_commande.h"

namespace biorythme {

extern const pc::USAGE USAGE_PROGRAMME;

}  // namespace biorythme
