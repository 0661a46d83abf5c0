// Le jeu entier : parties successives jusqu'à ce qu'on ne veuille plus rejouer.
#pragma once
#include "yams/partie.h"

namespace yams {

// Une partie, de l'écran d'aide au nom du gagnant.
void Joue_partie(PARTIE& partie);

// Rend la main quand les joueurs ne veulent plus rejouer.
void Joue_yams();
// Avec les modes de la ligne de commande.
void Joue_yams_en_mode(bool expert, bool pas_a_pas);

}  // namespace yams
