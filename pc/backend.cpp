/*
 * Keeps the single driver in service and routes each refresh to it, as text or graphics by the
 * current mode, before waiting for input. Installe_backend must come first, or Backend aborts.
 */
#include "pc/backend.h"

#include <cstdio>
#include <cstdlib>

#include "pc/graphique.h"

namespace pc {
namespace {

BACKEND* backend_installe = nullptr;

}  // namespace

BACKEND& Backend() {
    if (!backend_installe) {
        std::fputs("Aucun pilote d'affichage n'est en service.\n", stderr);
        std::abort();
    }
    return *backend_installe;
}

void Installe_backend(BACKEND* backend) { backend_installe = backend; }

void Rafraichit_et_attend(std::int64_t delai_us) {
    BACKEND& b = Backend();
    if (Ecran().mode_graphique) b.Presente_graphique(Pixels_graphiques());
    else b.Presente_texte(Ecran());
    b.Attend_entree(delai_us);
}

}  // namespace pc
