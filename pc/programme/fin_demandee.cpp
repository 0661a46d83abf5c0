#include "pc/programme/fin_demandee.h"

#include <atomic>

namespace pc {
namespace {

// Lu depuis un gestionnaire de signal : atomique, sans verrou.
std::atomic<GESTIONNAIRE_FIN> gestionnaire_fin{nullptr};
static_assert(std::atomic<GESTIONNAIRE_FIN>::is_always_lock_free);

}  // namespace

void Installe_gestionnaire_fin(GESTIONNAIRE_FIN gestionnaire) { gestionnaire_fin = gestionnaire; }

bool Fin_prise_en_main() { return gestionnaire_fin.load() != nullptr; }

void Fin_demandee() {
    // Retiré avant l'appel : une seconde demande pendant la fin ne relance rien.
    GESTIONNAIRE_FIN g = gestionnaire_fin.exchange(nullptr);
    if (g) g();
}

}  // namespace pc
