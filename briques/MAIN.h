// Le jeu : les formes de la partie, leur mise en place, une passe de la boucle, et la
// boucle sans fin qu'Échap seul termine.
#pragma once
#include <array>

#include "BRIQUE.h"
#include "CADRE.h"
#include "CERCLE.h"
#include "RAQUETTE.h"

namespace briques {

constexpr int RANGEES = 8;
constexpr int COLONNES = 20;
constexpr int RESERVES = 5;

using MUR = std::array<std::array<BRIQUE*, COLONNES>, RANGEES>;

// Les objets du jeu, construits dans l'ordre de la mise en place : le cadre (qui ouvre le
// graphique), le mur rangée par rangée, la balle, la raquette, les balles de réserve.
// Briques et réserves ne sont jamais rendues : le jeu ne finit que par Échap.
struct PARTIE {
    PARTIE();
    CADRE cadre;
    MUR mur;
    CERCLE balle;
    RAQUETTE raquette;
    std::array<CERCLE*, RESERVES> reserve;
};

// Dessine tout, puis balle et raquette immobiles.
void Met_en_place(PARTIE& p);

// Une passe de la boucle : une touche au plus, les contacts, la balle déplacée.
void Passe(PARTIE& p);

// La boucle sans fin sur une partie déjà construite : les essais gardent ainsi la main sur
// ses formes, que le jeu ne rend jamais.
[[noreturn]] void Joue(PARTIE& p);

[[noreturn]] void Joue_briques();

}  // namespace briques
