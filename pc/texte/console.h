// Couche console : texte au curseur dans l'attribut courant, clavier caractère par caractère.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Attribut courant des écritures au curseur (7 à l'allumage).
std::uint8_t Attribut_texte();
void Fixe_attribut_texte(std::uint8_t attribut);

// Écrit au curseur de la page 0 : retour à la ligne en colonne 80, défilement en bas,
// CR, LF, retour arrière et sonnerie comme une console de PC ; tout autre octet en glyphe.
void Ecrit_console(std::string_view cp437);
void Ecrit_console(long nombre);
inline void Ecrit_console(int nombre) { Ecrit_console(static_cast<long>(nombre)); }
void Ecrit_ligne_console(std::string_view cp437);  // suivi de CR LF

// Coordonnées de 1 à 80 et de 1 au nombre de lignes ; hors écran, rien ne bouge.
void Va_xy(int colonne, int ligne);
int Colonne_console();
int Ligne_console();

void Efface_ecran();      // attribut courant, curseur en haut à gauche
void Efface_fin_ligne();  // du curseur à la colonne 80, attribut courant

// Défile d'une ligne le rectangle (bornes comprises, 1-based) ; la ligne ouverte
// est blanche dans l'attribut courant. Seule sa part dans l'écran défile.
void Defile_haut(int colonne1, int ligne1, int colonne2, int ligne2);
void Defile_bas(int colonne1, int ligne1, int colonne2, int ligne2);

// Mode texte couleur 80 colonnes ; police de 8 points : 50 lignes.
void Mode_texte_couleur(bool police_8_points);

// Lit un caractère sans écho : 0 puis le code de balayage pour une touche étendue.
std::uint8_t Lit_caractere();
bool Touche_frappee();

// Lit une ligne avec écho et retour arrière, terminée par Entrée (non rendue).
std::string Lit_ligne(std::size_t longueur_max = 255);

// Attend en dormant ; les touches tapées pendant l'attente restent dans le tampon.
void Attend_ms(unsigned millisecondes);
// Attend au plus ce temps qu'une touche soit frappée, endormi sur l'entrée ; vrai si
// une touche attend (elle reste dans le tampon).
bool Attend_touche_ms(unsigned millisecondes);

void Sonnerie();

// Remet la console comme au démarrage (attribut 7, pas de touche étendue en attente).
void Reinitialise_console();

}  // namespace pc
