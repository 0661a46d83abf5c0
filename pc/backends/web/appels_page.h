// Ce que la bibliothèque JavaScript du pilote (bibliotheque_web.js) fournit au C++.
#pragma once
#include <cstdint>

extern "C" {
// Les rangées premiere..premiere+rangees-1 d'une image RGBA de largeur x hauteur vers le <canvas>.
void pc_web_image(const std::uint32_t* rgba, int largeur, int hauteur, int premiere, int rangees);
// Dort jusqu'à une touche ou au plus delai_ms (< 0 : sans limite) ; rend la main à la page.
void pc_web_attend(int delai_ms);
// La prochaine touche de la page : 0 s'il n'y en a plus, sinon 1 et ses champs
// (balayage et genre, état des majuscules du BIOS et modificateurs, caractère Unicode).
int pc_web_touche(int* balayage, int* etat, int* caractere);
void pc_web_haut_parleur(double frequence);
void pc_web_bip(double frequence, double duree_s);
void pc_web_sortie(const char* utf8);
// Range les fichiers dans IndexedDB, puis dit à la page que le programme a fini.
void pc_web_fin(int statut);
}
