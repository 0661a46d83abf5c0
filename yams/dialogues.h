// Les questions posées aux joueurs humains, sur les dernières lignes de l'écran.
#pragma once
#include "yams/partie.h"

namespace yams {

// Nombre de joueurs (Échap termine le programme), adversaire ordinateur, noms.
void Demande_joueurs(PARTIE& partie);
void Demande_adversaire(PARTIE& partie);

// Relances d'un tour humain, au plus trois lancers en tout.
void Demande_combien(PARTIE& partie);
void Demande_lesquels(PARTIE& partie);

// Rang où placer le résultat, jusqu'à une case libre.
void Demande_case(PARTIE& partie);

// Vrai pour une nouvelle partie.
bool Demande_rejouer();

}  // namespace yams
