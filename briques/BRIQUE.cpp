#include "BRIQUE.h"

namespace briques {
namespace {

constexpr std::int16_t IMPACTS_MAXIMUM = 3;

// Motif par coups restants (1 à 3).
fill_patterns Motif_pour(int restants) {
    constexpr fill_patterns motifs[] = {pc::LTSLASH_FILL, pc::SLASH_FILL, pc::SOLID_FILL};
    return motifs[restants - 1];
}

}  // namespace

BRIQUE::BRIQUE(std::int16_t x, std::int16_t y, std::int16_t largeur, std::int16_t hauteur, COLORS couleur_fond,
               COLORS couleur_tour, fill_patterns motif_remplissage, std::int16_t max_impacts)
    : RECTANGLE(x, y, largeur, hauteur, couleur_fond, couleur_tour, motif_remplissage),
      Max_impacts(max_impacts > IMPACTS_MAXIMUM ? IMPACTS_MAXIMUM : max_impacts) {
    if (Max_impacts >= 1) Motif_remplissage = Motif_pour(Max_impacts);
}

char BRIQUE::Cote_touche(const CERCLE& balle) {
    // Une brique sans coup à prendre (détruite, ou plus d'un coup de trop dans un même
    // test) est hors jeu : ni testée ni dessinée.
    if (Max_impacts - Impacts <= 0) return 0;
    ETENDUE_BALLE bl = Etendue(balle);
    BORNES br = Bornes(*this);
    char c = 0;
    if (Entre(br.y1, bl.y, br.y2)) {
        if (Entre(br.x1, bl.x2, br.x2)) c = 'G', ++Impacts;
        if (Entre(br.x1, bl.x1, br.x2)) c = 'D', ++Impacts;
    }
    if (Entre(br.x1, bl.x, br.x2)) {
        if (Entre(br.y1, bl.y2, br.y2)) c = 'H', ++Impacts;
        if (Entre(br.y1, bl.y1, br.y2)) c = 'B', ++Impacts;
    }
    int restants = Max_impacts - Impacts;
    if (restants <= 0) {
        Efface();
    } else if (restants <= IMPACTS_MAXIMUM) {
        Motif_remplissage = Motif_pour(restants);
        Dessine();
    }
    return c;
}

}  // namespace briques
