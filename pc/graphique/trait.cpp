/*
 * Draws thin or thick lines and returns the steps walked along the longer axis, clipped ones
 * included. Solid horizontal or vertical lines become clipped rectangles filled row by row; the
 * rest go through Bresenham, pixel by pixel. Both routes advance trait.phase modulo 16, so chained
 * segments sharing one TRAIT keep a continuous pattern.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// Un trait plein horizontal ou vertical couvre un rectangle (épais : d'une rangée ou d'une
// colonne de plus de chaque côté) : ses rangées s'écrivent d'un coup.
int Segment_droit(std::uint8_t* pixels, int x0, int y0, int x1, int y1, TRAIT& trait, bool sauf_premier) {
    const bool x_majeur = std::abs(x1 - x0) >= std::abs(y1 - y0);
    const int parcourus = std::abs(x_majeur ? x1 - x0 : y1 - y0) + (sauf_premier ? 0 : 1);
    trait.phase = (trait.phase + parcourus) % 16;
    // A lone point that is skipped stops here; otherwise the step below would move x0 by -1 and
    // paint its neighbour.
    if (parcourus == 0) return 0;
    if (sauf_premier) {
        if (x_majeur) x0 += x0 < x1 ? 1 : -1;
        else y0 += y0 < y1 ? 1 : -1;
    }
    const int epais = trait.epaisseur == THICK_WIDTH ? 1 : 0;
    int gauche = std::min(x0, x1), droite = std::max(x0, x1), haut = std::min(y0, y1), bas = std::max(y0, y1);
    if (x_majeur) haut -= epais, bas += epais;
    else gauche -= epais, droite += epais;
    gauche = std::max(gauche, 0), droite = std::min(droite, LARGEUR_GRAPHIQUE - 1);
    haut = std::max(haut, 0), bas = std::min(bas, HAUTEUR_GRAPHIQUE - 1);
    // A line wholly off screen leaves gauche > droite or haut > bas; the width test keeps a
    // negative length from reaching memset as a huge size.
    for (int y = haut; y <= bas && gauche <= droite; ++y)
        std::memset(pixels + y * LARGEUR_GRAPHIQUE + gauche, trait.couleur, static_cast<std::size_t>(droite - gauche + 1));
    return parcourus;
}

}  // namespace

int Segment(std::uint8_t* pixels, int x0, int y0, int x1, int y1, TRAIT& trait, bool sauf_premier) {
    // Bresenham : on avance d'un pixel sur l'axe le plus long à chaque pas.
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    if (trait.motif == 0xFFFF && (dx == 0 || dy == 0)) return Segment_droit(pixels, x0, y0, x1, y1, trait, sauf_premier);
    int pas_x = x0 < x1 ? 1 : -1, pas_y = y0 < y1 ? 1 : -1;
    bool x_majeur = dx >= dy;
    // Starting at half the longer axis centres the side steps: from (0,0) to (4,2), erreur starts
    // at 2 and the points are (0,0), (1,0), (2,1), (3,1), (4,2).
    int erreur = (x_majeur ? dx : dy) / 2;
    int longueur = x_majeur ? dx : dy;
    int x = x0, y = y0, parcourus = 0;
    for (int i = 0; i <= longueur; ++i) {
        // A skipped first point still advances the position and erreur below, but not the phase.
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
