#include "pc/programme/fin_demandee.h"

#include <atomic>

namespace pc {
namespace {

// Lu depuis un gestionnaire de signal : atomique, sans verrou.
std::atomic<GESTIONNAIRE_FIN> gestionnaire_fin{nullptr};
static_assert(std::atomic<GESTIONNAIRE_FIN>::is_always_lock_free);

// Assez court pour que la place faite serve vite, assez long pour ne rien user.
constexpr std::int64_t ENTRE_DEUX_ESSAIS_US = 3'000'000;

}  // namespace

void Installe_gestionnaire_fin(GESTIONNAIRE_FIN gestionnaire) { gestionnaire_fin = gestionnaire; }

bool Fin_prise_en_main() { return gestionnaire_fin.load() != nullptr; }

SUITE_FIN Fin_demandee(bool temoin) {
    // Laissé en place pendant l'appel : une seconde demande est différée par le pilote
    // au lieu de tuer le programme au milieu de sa sauvegarde.
    GESTIONNAIRE_FIN g = gestionnaire_fin.load();
    if (!g) return SUITE_FIN::FINIR;
    const SUITE_FIN suite = g(temoin);
    if (suite == SUITE_FIN::FINIR) gestionnaire_fin.compare_exchange_strong(g, nullptr);
    return suite;
}

void Fin_sans_temoin(void (*dort_us)(std::int64_t)) {
    while (Fin_demandee(false) == SUITE_FIN::RESTER) dort_us(ENTRE_DEUX_ESSAIS_US);
}

}  // namespace pc
