// Le plus court chemin du curseur : adressage absolu, mouvements relatifs, ou réécriture
// de ce que l'écran montre déjà.
#pragma once
#include <string>

#include "pc/backends/terminal/rendu_etat.h"
#include "pc/backends/terminal/terminfo.h"

namespace pc::terminal {

// Séquence qui amène le curseur de la position de etat en (ligne, colonne), 0-based.
std::string Deplacement(const CAPACITES& capacites, const ETAT_TERMINAL& etat, int ligne, int colonne);
// Ajoute ce déplacement à sortie, et etat suit.
void Va(const CAPACITES& capacites, ETAT_TERMINAL& etat, int ligne, int colonne, std::string& sortie);

}  // namespace pc::terminal
