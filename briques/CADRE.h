// Le cadre du jeu, vu de l'intérieur : il dit quel mur la balle atteint.
#pragma once
#include "CERCLE.h"
#include "RECTANG.h"

namespace briques {

class CADRE : public RECTANGLE {
public:
    using RECTANGLE::RECTANGLE;
    // 0, ou 'G', 'D', 'H', 'B' : le bas l'emporte sur le haut, le haut sur la droite,
    // la droite sur la gauche.
    char Cote_touche(const CERCLE& balle) const;
};

}  // namespace briques
