// Images ARGB8888 de l'écran : graphique indexé et texte en police bitmap.
#pragma once
#include <array>
#include <cstdint>

#include "pc/backends/fenetre/police_psf.h"
#include "pc/texte/ecran_texte.h"

namespace pc::fenetre {

// Les 16 couleurs du VGA.
extern const std::array<std::uint32_t, 16> PALETTE_VGA;

// Un indice de couleur par octet vers ARGB ; seuls les 4 bits bas comptent.
void Convertit_indexe(const std::uint8_t* indices, std::size_t nombre, std::uint32_t* argb);

// Largeur et hauteur en pixels de l'écran texte dans cette police : les 25 lignes que les
// programmes dessinent, même en mode 43/50 lignes (le terminal n'en montre pas plus).
constexpr int LARGEUR_TEXTE = COLONNES * 8;
inline int Hauteur_texte(const POLICE& p) { return LIGNES_AFFICHEES * p.hauteur; }

// Phases du clignotement, que le pilote fait avancer avec le temps.
struct CLIGNOTEMENT {
    bool curseur_allume = true;
    bool texte_allume = true;  // bit 7 de l'attribut : le caractère s'éteint par moments
};

// Le VGA fait clignoter le curseur toutes les 16 images et le texte toutes les 32.
constexpr std::int64_t DEMI_PERIODE_CURSEUR_US = 266667;
constexpr std::int64_t DEMI_PERIODE_TEXTE_US = 2 * DEMI_PERIODE_CURSEUR_US;
inline CLIGNOTEMENT Phases_a(std::int64_t t_us) {
    return {t_us / DEMI_PERIODE_CURSEUR_US % 2 == 0, t_us / DEMI_PERIODE_TEXTE_US % 2 == 0};
}
// Le prochain changement de phase après t_us.
inline std::int64_t Prochaine_phase(std::int64_t t_us) {
    return (t_us / DEMI_PERIODE_CURSEUR_US + 1) * DEMI_PERIODE_CURSEUR_US;
}

// Dessine les 25 premières lignes de la page affichée (LARGEUR_TEXTE x Hauteur_texte
// pixels, ligne après ligne).
void Dessine_texte(const ECRAN_TEXTE& e, const POLICE& p, CLIGNOTEMENT phase, std::uint32_t* argb);
// Une seule de ces lignes (LARGEUR_TEXTE x p.hauteur pixels) ; faux si la page s'arrête avant.
bool Dessine_ligne_texte(const ECRAN_TEXTE& e, const POLICE& p, CLIGNOTEMENT phase, int ligne, std::uint32_t* argb);

}  // namespace pc::fenetre
