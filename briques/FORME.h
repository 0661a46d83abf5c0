// La forme graphique abstraite : point de référence, déplacement, couleurs et motif.
// Les formes tiennent le mode graphique : la première construite l'ouvre, la dernière
// détruite le ferme.
#pragma once
#include <cstdint>

#include "POINT.h"
#include "pc/graphique/graphique.h"

namespace briques {

using pc::COLORS;
using pc::fill_patterns;

// Formes construites et pas encore détruites.
extern std::int16_t NB_FORMES;

class FORME {
public:
    FORME(std::int16_t x, std::int16_t y, COLORS couleur_fond, COLORS couleur_tour, fill_patterns motif_remplissage);
    ~FORME();
    // Une copie fausserait le compte des formes.
    FORME(const FORME&) = delete;
    FORME& operator=(const FORME&) = delete;

    void Fixe_deplacement(std::int16_t dx, std::int16_t dy);
    void Deplace();
    virtual void Dessine() = 0;
    virtual void Efface() = 0;

protected:
    POINT Origine;
    // Donnés par Fixe_deplacement avant le premier déplacement ; nuls d'ici là.
    std::int16_t DX = 0;
    std::int16_t DY = 0;
    COLORS Couleur_fond;
    COLORS Couleur_tour;
    fill_patterns Motif_remplissage;
};

}  // namespace briques
