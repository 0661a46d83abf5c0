// Un rectangle : coin haut gauche, largeur et hauteur, bordure d'un pixel comprise.
#pragma once
#include "FORME.h"

namespace briques {

class RECTANGLE : public FORME {
public:
    RECTANGLE(std::int16_t x, std::int16_t y, std::int16_t largeur, std::int16_t hauteur, COLORS couleur_fond,
              COLORS couleur_tour, fill_patterns motif_remplissage);
    std::int16_t Valeur_X() const { return Origine.Valeur_X(); }
    std::int16_t Valeur_Y() const { return Origine.Valeur_Y(); }
    std::int16_t Valeur_L() const { return Largeur; }
    std::int16_t Valeur_H() const { return Hauteur; }
    std::int16_t Valeur_DX() const { return DX; }
    std::int16_t Valeur_DY() const { return DY; }
    void Dessine() override;
    void Efface() override;

protected:
    std::int16_t Largeur;
    std::int16_t Hauteur;
};

// Colonnes et rangées extrêmes d'un obstacle rectangulaire, bordure comprise.
struct BORNES {
    std::int16_t x1, x2, y1, y2;
};
BORNES Bornes(const RECTANGLE& r);

// a <= v <= b, bornes comprises.
inline bool Entre(std::int16_t a, std::int16_t v, std::int16_t b) { return a <= v && v <= b; }

}  // namespace briques
