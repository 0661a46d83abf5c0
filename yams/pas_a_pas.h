// Le tour d'un joueur automatique montré comme celui d'une personne : il répond aux mêmes
// questions, chaque réponse écrite et laissée à l'écran le temps qu'on la lise.
#pragma once
#include "yams/strategie.h"

namespace yams {

// Après le premier lancer : les relances puis le rang, dans case_jouee, montré par son nom.
void Tour_pas_a_pas(PARTIE& partie, STRATEGIE& strategie);

// La lettre de la feuille pour ce rang (1 à 9, A à D).
char Lettre_rang(int rang);

}  // namespace yams
