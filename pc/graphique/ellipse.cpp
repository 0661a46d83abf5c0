#include <algorithm>
#include <cmath>

#include "pc/graphique/trace.h"

namespace pc::trace {
namespace {

// Demi-largeur de la ligne dy : les centres de pixels dans l'ellipse de demi-axes
// agrandis d'un demi-pixel, pour que le haut et le bas ne finissent pas en pointe.
int Demi_largeur(int dy, int rayon_x, int rayon_y) {
    double v = (dy + 0.0) / (rayon_y + 0.5);
    return static_cast<int>(std::floor((rayon_x + 0.5) * std::sqrt(std::max(0.0, 1.0 - v * v))));
}

}  // namespace

int Ellipse_pleine(std::uint8_t* pixels, int x, int y, int rayon_x, int rayon_y, std::uint8_t couleur_tour,
                   const REMPLISSAGE& remplissage) {
    rayon_x = std::abs(rayon_x);
    rayon_y = std::abs(rayon_y);
    int parcourus = 0;
    for (int dy = -rayon_y; dy <= rayon_y; ++dy) {
        int w = Demi_largeur(std::abs(dy), rayon_x, rayon_y);
        // La ligne voisine plus loin du centre, plus étroite : le tour relie son bout au nôtre.
        int w_dehors = std::abs(dy) == rayon_y ? -1 : Demi_largeur(std::abs(dy) + 1, rayon_x, rayon_y);
        int interieur = std::min(w_dehors, w - 1);
        if (interieur >= 0) parcourus += Remplit_ligne(pixels, y + dy, x - interieur, x + interieur, remplissage);
        for (int dx = std::max(interieur + 1, 0); dx <= w; ++dx) {
            Allume(pixels, x + dx, y + dy, couleur_tour);
            Allume(pixels, x - dx, y + dy, couleur_tour);
            parcourus += dx == 0 ? 1 : 2;
        }
    }
    return parcourus;
}

}  // namespace pc::trace
