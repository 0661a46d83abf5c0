// La raquette : touchée de côté ou par-dessus, jamais par-dessous.
#pragma once
#include "CERCLE.h"
#include "RECTANG.h"

namespace briques {

class RAQUETTE : public RECTANGLE {
public:
    using RECTANGLE::RECTANGLE;
    // 0, 'G', 'D' ou 'H' ; ne compte rien et ne dessine rien.
    char Cote_touche(const CERCLE& balle) const;
};

}  // namespace briques
