/*
 * Draws and erases a rectangle and computes the inclusive edges that the contact tests compare
 * with the ball.
 */
#include "RECTANG.h"

namespace briques {

RECTANGLE::RECTANGLE(std::int16_t x, std::int16_t y, std::int16_t largeur, std::int16_t hauteur,
                     COLORS couleur_fond, COLORS couleur_tour, fill_patterns motif_remplissage)
    : FORME(x, y, couleur_fond, couleur_tour, motif_remplissage), Largeur(largeur), Hauteur(hauteur) {}

void RECTANGLE::Dessine() {
    int x = Valeur_X(), y = Valeur_Y();
    pc::setcolor(Couleur_tour);
    pc::setfillstyle(Motif_remplissage, Couleur_fond);
    pc::rectangle(x, y, x + Largeur - 1, y + Hauteur - 1);
    // The fill stays one pixel inside, so the outline remains visible.
    pc::bar(x + 1, y + 1, x + Largeur - 2, y + Hauteur - 2);
}

void RECTANGLE::Efface() {
    int x = Valeur_X(), y = Valeur_Y();
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    // Covers the outline as well as the inside.
    pc::bar(x, y, x + Largeur - 1, y + Hauteur - 1);
}

BORNES Bornes(const RECTANGLE& r) {
    auto v = [](int n) { return static_cast<std::int16_t>(n); };
    // Width 60 at x = 290 gives edges 290 and 349.
    return {r.Valeur_X(), v(r.Valeur_X() + r.Valeur_L() - 1), r.Valeur_Y(), v(r.Valeur_Y() + r.Valeur_H() - 1)};
}

}  // namespace briques
