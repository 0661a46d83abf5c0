// Tracés élémentaires sur un tampon de 640x480 pixels (un indice de couleur par octet),
// découpés au bord de l'écran. Chaque tracé rend le nombre de pixels qu'il a parcourus,
// ce qui sert à compter son coût.
#pragma once
#include <cstdint>

#include "pc/graphique/graphique.h"

namespace pc::trace {

inline bool Dans_ecran(int x, int y) {
    return x >= 0 && x < LARGEUR_GRAPHIQUE && y >= 0 && y < HAUTEUR_GRAPHIQUE;
}

inline void Allume(std::uint8_t* pixels, int x, int y, std::uint8_t couleur) {
    if (Dans_ecran(x, y)) pixels[y * LARGEUR_GRAPHIQUE + x] = couleur;
}

// Style de trait : un motif de 16 bits lu du poids fort au poids faible, un bit par
// pixel ; phase : le rang du prochain bit. L'épaisseur 3 double chaque point de ses
// deux voisins en travers du trait.
struct TRAIT {
    std::uint8_t couleur = WHITE;
    std::uint16_t motif = 0xFFFF;
    int epaisseur = NORM_WIDTH;
    int phase = 0;
};

// Segment de (x0, y0) à (x1, y1), bouts compris ; sauf_premier : le premier point vient
// de terminer le segment précédent d'une même polyligne, il n'est ni repeint ni compté
// dans la phase, si bien que le motif court sans rupture d'un segment à l'autre.
int Segment(std::uint8_t* pixels, int x0, int y0, int x1, int y1, TRAIT& trait, bool sauf_premier);

// Remplissage : motif de 8x8 calé sur l'écran (et non sur la figure), bits à 1 dans la
// couleur, bits à 0 dans le fond.
struct REMPLISSAGE {
    int motif = SOLID_FILL;
    std::uint8_t couleur = WHITE;
};

// Les pixels x0..x1 de la ligne y.
int Remplit_ligne(std::uint8_t* pixels, int y, int x0, int x1, const REMPLISSAGE& remplissage);

// Ellipse pleine de centre (x, y) : le tour d'un pixel dans la couleur de trait, l'intérieur
// dans le remplissage.
int Ellipse_pleine(std::uint8_t* pixels, int x, int y, int rayon_x, int rayon_y, std::uint8_t couleur_tour,
                   const REMPLISSAGE& remplissage);

// Un texte en police 8x8, coin haut gauche en (x, y) ; seuls les points allumés sont peints.
int Texte(std::uint8_t* pixels, int x, int y, const char* texte, std::uint8_t couleur);

}  // namespace pc::trace
