/*
 * Compares the ball's extent with the frame's edges; each later test overwrites the side found
 * before.
 */
#include "CADRE.h"

namespace briques {

char CADRE::Cote_touche(const CERCLE& balle) const {
    ETENDUE_BALLE bl = Etendue(balle);
    BORNES cd = Bornes(*this);
    char c = 0;
    if (bl.x1 <= cd.x1) c = 'G';
    if (bl.x2 >= cd.x2) c = 'D';
    if (bl.y1 <= cd.y1) c = 'H';
    if (bl.y2 >= cd.y2) c = 'B';
    return c;
}

}  // namespace briques
