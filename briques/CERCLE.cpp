/*
 * Draws, erases and measures a disc, and reverses its displacement on contact.
 */
#include "CERCLE.h"

namespace briques {

CERCLE::CERCLE(std::int16_t x, std::int16_t y, std::int16_t rayon, COLORS couleur_fond, COLORS couleur_tour,
               fill_patterns motif_remplissage)
    : FORME(x, y, couleur_fond, couleur_tour, motif_remplissage), Rayon(rayon) {}

void CERCLE::Dessine() {
    pc::setcolor(Couleur_tour);
    pc::setfillstyle(Motif_remplissage, Couleur_fond);
    pc::fillellipse(Valeur_X(), Valeur_Y(), Rayon, Rayon);
}

// Uses the current centre, so it must run before the origin moves.
void CERCLE::Efface() {
    pc::setcolor(pc::BLACK);
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    pc::fillellipse(Valeur_X(), Valeur_Y(), Rayon, Rayon);
}

ETENDUE_BALLE Etendue(const CERCLE& balle) {
    int x = balle.Valeur_X(), y = balle.Valeur_Y(), r = balle.Valeur_R();
    auto v = [](int n) { return static_cast<std::int16_t>(n); };
    // A ball at (320, 412) with radius 6 gives x from 313 to 327 and y from 405 to 419.
    return {v(x), v(y), v(x - r - 1), v(x + r + 1), v(y - r - 1), v(y + r + 1)};
}

// Only the sign changes, so the speed stays the same; two calls on one axis cancel out.
void CERCLE::Rebondit(char cote) {
    switch (cote) {
    case 'H':
    case 'B': DY = static_cast<std::int16_t>(-DY); break;
    case 'G':
    case 'D': DX = static_cast<std::int16_t>(-DX); break;
    default: break;
    }
}

}  // namespace briques
