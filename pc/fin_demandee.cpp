#include "pc/fin_demandee.h"

namespace pc {
namespace {

GESTIONNAIRE_FIN gestionnaire_fin = nullptr;

}  // namespace

void Installe_gestionnaire_fin(GESTIONNAIRE_FIN gestionnaire) { gestionnaire_fin = gestionnaire; }

void Fin_demandee() {
    // Retiré avant l'appel : une seconde demande pendant la fin ne relance rien.
    GESTIONNAIRE_FIN g = gestionnaire_fin;
    gestionnaire_fin = nullptr;
    if (g) g();
}

}  // namespace pc
