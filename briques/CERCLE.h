// Un disque : centre et rayon. La balle rebondit en retournant son déplacement.
#pragma once
#include "FORME.h"

namespace briques {

class CERCLE final : public FORME {
public:
    CERCLE(std::int16_t x, std::int16_t y, std::int16_t rayon, COLORS couleur_fond, COLORS couleur_tour,
           fill_patterns motif_remplissage);
    std::int16_t Valeur_X() const { return Origine.Valeur_X(); }
    std::int16_t Valeur_Y() const { return Origine.Valeur_Y(); }
    std::int16_t Valeur_R() const { return Rayon; }
    std::int16_t Valeur_DX() const { return DX; }
    std::int16_t Valeur_DY() const { return DY; }
    void Dessine() override;
    void Efface() override;
    // cote : 'H' ou 'B' retourne la vitesse verticale, 'G' ou 'D' l'horizontale.
    void Rebondit(char cote);

protected:
    std::int16_t Rayon;
};

// Ce que la balle occupe pour les contacts : un pixel au-delà du disque dessiné.
struct ETENDUE_BALLE {
    std::int16_t x, y, x1, x2, y1, y2;
};
ETENDUE_BALLE Etendue(const CERCLE& balle);

}  // namespace briques
