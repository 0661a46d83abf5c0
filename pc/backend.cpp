/*
 * Holds the one driver in service and the optional drawing callback, through which the machine
 * shows its screen and then waits for input.
 */
#include "pc/backend.h"

#include <cstdio>
#include <cstdlib>

#include "pc/cp437.h"

namespace pc {
namespace {

BACKEND* backend_installe = nullptr;
PRESENTATION presentation = nullptr;

}  // namespace

BACKEND& Backend() {
    if (!backend_installe) {
        std::fputs("Aucun pilote d'affichage n'est en service.\n", stderr);
        std::abort();
    }
    return *backend_installe;
}

void BACKEND::Sortie_standard_utf8(std::string_view utf8) { Sortie_standard(Utf8_vers_cp437(utf8)); }

void Installe_backend(BACKEND* backend) { backend_installe = backend; }

void Presente_par(PRESENTATION p) { presentation = p; }

// Drawing comes first because a negative delay may block without limit; with no callback
// registered, it only waits.
void Rafraichit_et_attend(std::int64_t delai_us) {
    BACKEND& b = Backend();
    if (presentation) presentation(b);
    b.Attend_entree(delai_us);
}

}  // namespace pc
