// Mémoire de l'écran texte couleur (segment B800) et état du contrôleur vidéo.
#pragma once
#include <array>
#include <cstdint>

namespace pc {

class BACKEND;

constexpr int COLONNES = 80;
constexpr int LIGNES_AFFICHEES = 25;  // ce que les programmes dessinent
constexpr int TAILLE_PAGE = 4096;
constexpr int NB_PAGES = 4;
constexpr int OCTETS_LIGNE = COLONNES * 2;

struct POSITION_CURSEUR {
    std::uint8_t colonne = 0;  // 0..79
    std::uint8_t ligne = 0;    // 0..lignes-1
};

struct ECRAN_TEXTE {
    // Deux octets par case : caractère (page 437) puis attribut.
    std::array<std::uint8_t, NB_PAGES * TAILLE_PAGE> memoire{};
    std::uint8_t page_affichee = 0;
    std::array<POSITION_CURSEUR, NB_PAGES> curseur{};
    std::uint8_t debut_curseur = 6;  // lignes de balayage
    std::uint8_t fin_curseur = 7;
    std::uint8_t lignes = 25;        // 25, ou 50 avec la police de 8 points
    bool police_8_points = false;
    bool mode_graphique = false;     // l'écran montre le graphique, pas le texte
};

// L'unique écran de la machine ; le premier appel l'inscrit comme ce que montre
// Rafraichit_et_attend.
ECRAN_TEXTE& Ecran();
// Montre l'écran texte au pilote en service.
void Presente_ecran_texte(BACKEND& b);
inline std::uint8_t* Memoire_video() { return Ecran().memoire.data(); }

// Un curseur est visible quand ses lignes tombent dans la case de 8 lignes.
bool Curseur_visible(const ECRAN_TEXTE& e);

// Remet l'écran comme à l'allumage : 80x25, cases blanches sur noir, page 0.
void Reinitialise_ecran();

}  // namespace pc
