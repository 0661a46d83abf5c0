#include <cstdlib>

#include "pc/graphique/trace.h"

namespace pc::trace {
namespace {

void Point(std::uint8_t* pixels, int x, int y, bool x_majeur, const TRAIT& trait) {
    Allume(pixels, x, y, trait.couleur);
    if (trait.epaisseur != THICK_WIDTH) return;
    if (x_majeur) {
        Allume(pixels, x, y - 1, trait.couleur);
        Allume(pixels, x, y + 1, trait.couleur);
    } else {
        Allume(pixels, x - 1, y, trait.couleur);
        Allume(pixels, x + 1, y, trait.couleur);
    }
}

}  // namespace

int Segment(std::uint8_t* pixels, int x0, int y0, int x1, int y1, TRAIT& trait, bool sauf_premier) {
    // Bresenham : on avance d'un pixel sur l'axe le plus long à chaque pas.
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int pas_x = x0 < x1 ? 1 : -1, pas_y = y0 < y1 ? 1 : -1;
    bool x_majeur = dx >= dy;
    int erreur = (x_majeur ? dx : dy) / 2;
    int longueur = x_majeur ? dx : dy;
    int x = x0, y = y0, parcourus = 0;
    for (int i = 0; i <= longueur; ++i) {
        if (i > 0 || !sauf_premier) {
            if (trait.motif & (0x8000 >> trait.phase)) Point(pixels, x, y, x_majeur, trait);
            trait.phase = (trait.phase + 1) % 16;
            ++parcourus;
        }
        if (x_majeur) {
            x += pas_x;
            erreur -= dy;
            if (erreur < 0) y += pas_y, erreur += dx;
        } else {
            y += pas_y;
            erreur -= dx;
            if (erreur < 0) x += pas_x, erreur += dy;
        }
    }
    return parcourus;
}

}  // namespace pc::trace
