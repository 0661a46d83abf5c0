// Ce que le jeu écrit à l'écran par la console : aide, feuille, dés, scores, gagnant.
#pragma once
#include <array>
#include <cstdint>

#include "yams/partie.h"

namespace yams {

// Trois lignes de sept caractères par face, le point étant le caractère 0x02.
using FACE_DE = std::array<const char*, 3>;
extern const std::array<FACE_DE, 7> FACES_DES;  // faces 1 à 6 (0 inutilisé)

// Colonne de la première case du joueur sur la feuille.
constexpr int Colonne_joueur(int joueur) { return (joueur - 1) * 4 + 15; }

void Efface_ligne(int ligne);
void Ecran_aide();
void Dessine_feuille();
void Dessine_de(int i, std::uint8_t face);
void Affiche_scores(PARTIE& partie);
void Annonce_gagnant(const PARTIE& partie);

}  // namespace yams
