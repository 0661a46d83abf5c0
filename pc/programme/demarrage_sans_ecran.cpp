/*
 * Resets the text screen, then installs a static driver whose address outlives the call.
 */
#include "pc/backends/hote/sans_ecran.h"
#include "pc/programme/demarrage.h"
#include "pc/texte/ecran_texte.h"

namespace pc {

void Demarre_sans_ecran() {
    static hote::SANS_ECRAN pilote;
    Reinitialise_ecran();
    Installe_backend(&pilote);
}

}  // namespace pc
