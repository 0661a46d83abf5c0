// Une brique du mur : elle encaisse au plus trois coups et montre par son motif
// combien il lui en reste.
#pragma once
#include "CERCLE.h"
#include "RECTANG.h"

namespace briques {

class BRIQUE final : public RECTANGLE {
public:
    BRIQUE(std::int16_t x, std::int16_t y, std::int16_t largeur, std::int16_t hauteur, COLORS couleur_fond,
           COLORS couleur_tour, fill_patterns motif_remplissage, std::int16_t max_impacts);
    // 0, 'G', 'D', 'H' ou 'B' ; compte les coups, et redessine (ou efface) toute brique
    // encore debout.
    char Cote_touche(const CERCLE& balle);
    std::int16_t Valeur_Max_impacts() const { return Max_impacts; }
    std::int16_t Valeur_Impacts() const { return Impacts; }
    fill_patterns Valeur_Motif() const { return Motif_remplissage; }

private:
    std::int16_t Max_impacts;
    std::int16_t Impacts = 0;
};

}  // namespace briques
