/*
 * Owns the single text screen, built and registered for display on first access, and resets it to
 * its power-on state.
 */
#include "pc/texte/ecran_texte.h"

#include "pc/backend.h"

namespace pc {

ECRAN_TEXTE& Ecran() {
    static ECRAN_TEXTE ecran = (Presente_par(&Presente_ecran_texte), ECRAN_TEXTE{});
    return ecran;
}

void Presente_ecran_texte(BACKEND& b) { b.Presente_texte(Ecran()); }

bool Curseur_visible(const ECRAN_TEXTE& e) {
    return e.debut_curseur <= e.fin_curseur && e.debut_curseur < 8 && (e.debut_curseur & 0x20) == 0;
}

void Reinitialise_ecran() {
    ECRAN_TEXTE& e = Ecran();
    e = ECRAN_TEXTE{};
    // ECRAN_TEXTE{} zeroes the memory, attributes included, so each cell still needs its space and
    // attribute 7.
    for (std::size_t i = 0; i < e.memoire.size(); i += 2) {
        e.memoire[i] = ' ';
        e.memoire[i + 1] = 7;
    }
}

}  // namespace pc
