/*
 * Names the racket side the ball touches, from the ball's extent.
 */
#include "RAQUETTE.h"

namespace briques {

char RAQUETTE::Cote_touche(const CERCLE& balle) const {
    ETENDUE_BALLE bl = Etendue(balle);
    BORNES rq = Bornes(*this);
    char c = 0;
    if (Entre(rq.y1, bl.y, rq.y2)) {
        if (Entre(rq.x1, bl.x2, rq.x2)) c = 'G';
        if (Entre(rq.x1, bl.x1, rq.x2)) c = 'D';
    }
    // Tested last, so a top contact replaces a side one.
    if (Entre(rq.x1, bl.x, rq.x2) && Entre(rq.y1, bl.y2, rq.y2)) c = 'H';
    return c;
}

}  // namespace briques
