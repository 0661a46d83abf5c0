// Ce que l'image ne dit pas d'elle-même, pour un pilote qui la montre en caractères : les
// textes posés (qu'il peut écrire en vrais caractères à leur place) et une teinte propre à
// certains traits (des courbes blanches qu'il peut distinguer). La fenêtre et les
// protocoles d'image n'en font rien : leurs pixels restent ceux du programme.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/graphique/trace.h"

namespace pc {

struct TEXTE_POSE {
    int x = 0, y = 0;                 // coin haut gauche, en pixels
    std::uint8_t couleur = 0;         // celle de ses pixels
    std::uint8_t couleur_montree = 0; // celle à lui donner en caractères (sa teinte, sinon la même)
    std::string texte;                // page 437
};

// Les traits qui suivent portent cette teinte en caractères (0 : aucune, l'habituel).
void Teinte_en_caracteres(int couleur);

// Par pixel, la teinte du dernier trait teinté qui l'a allumé, 0 ailleurs ; nullptr tant
// qu'aucune teinte n'a servi depuis l'ouverture du graphique.
const std::uint8_t* Teintes_graphiques();

// Les textes encore intacts dans l'image (tous leurs points allumés dans leur couleur), dans
// l'ordre où ils ont été posés.
std::vector<TEXTE_POSE> Textes_poses();

namespace annotations {
// Appelés par la bibliothèque graphique.
void Oublie();
void Texte(int x, int y, std::uint8_t couleur, const char* texte);
void Segment(int x0, int y0, int x1, int y1, trace::TRAIT trait, bool sauf_premier);
}  // namespace annotations

}  // namespace pc
