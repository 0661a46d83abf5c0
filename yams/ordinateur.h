// L'adversaire ordinateur : un ordre de préférence, un minimum par rang, une règle de relance.
#pragma once
#include <array>

#include "yams/partie.h"

namespace yams {

constexpr std::array<int, 13> PREFERENCES = {YAM,    MAXI,   MINI, SIX, CINQ, CARRE, FULL,
                                             QUATRE, TROIS, BRELAN, DEUX, AS, CHANCE};
// Les rangs que l'ordinateur prend sans relancer, dès qu'ils sont atteints.
constexpr int NB_PREFERES = 7;

bool Insuffisant(const DECOMPTE& d, int rang);

// Premier des n rangs préférés qui est ouvert et atteint ; 0 s'il n'y en a pas.
int Rang_prefere(const FEUILLE& feuille, const DECOMPTE& d, int joueur, int n);

// Garde les dés de la face principale et marque tous les autres à relancer.
std::array<bool, NB_DES> Des_a_relancer(const DES& des, const DECOMPTE& d);

// Le rang vide sacrifié quand rien ne convient, en remontant les préférences.
int Rang_sacrifie(const FEUILLE& feuille, int joueur);

// Après le premier lancer et son décompte : relance et laisse son choix dans case_jouee.
void Tour_ordinateur(PARTIE& partie);

}  // namespace yams
