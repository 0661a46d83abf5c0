/*
 * Makes text legible in an image shown as character cells. Prepare_image builds a tinted copy of
 * the indexed pixels with the dots of each glyph blacked out, and Pose_textes writes the real
 * characters over cells already filled for the same positions.
 */
#include "pc/backends/terminal/texte_sur_image.h"

#include "pc/backends/terminal/rendu.h"
#include "pc/cp437.h"
#include "pc/graphique/graphique.h"
#include "pc/graphique/palette.h"
#include "pc/graphique/police_8x8.h"

namespace pc::terminal {
namespace {

std::int32_t Couleur(std::uint8_t vga, COULEURS couleurs) {
    switch (couleurs) {
        case COULEURS::DIRECTES: return static_cast<std::int32_t>(PALETTE_VGA[vga & 0x0F]);
        case COULEURS::SEIZE: return Couleur_ansi(vga & 0x0F);
        case COULEURS::HUIT: break;
    }
    // With eight colours only the low three bits remain, so 12 becomes 4; 8 would turn into black
    // on black and takes 7 instead.
    return Couleur_ansi(vga == 8 ? 7 : vga & 7);
}

}  // namespace

void Pose_textes(const std::vector<TEXTE_POSE>& textes, int colonnes, int lignes, BANDE bande, COULEURS couleurs,
                 std::vector<CASE_IMAGE>& cases) {
    for (const TEXTE_POSE& t : textes) {
        // La ligne du milieu des caractères ; les lettres se suivent case après case à partir
        // de la première, même quand l'image a moins de 80 colonnes.
        const int ligne = (t.y + 4) * lignes / HAUTEUR_GRAPHIQUE - bande.premiere_ligne;
        // The row is relative to the band; for 30 rows over 480 pixels, y = 100 gives 104 * 30 /
        // 480 = 6 before the subtraction.
        if (ligne < 0 || ligne >= bande.lignes) continue;
        // Half the width is added to round to the nearest column: 80 columns over 640 pixels put x
        // = 100 at 8320 / 640 = 13.
        const int colonne0 = (t.x * colonnes + LARGEUR_GRAPHIQUE / 2) / LARGEUR_GRAPHIQUE;
        for (std::size_t i = 0; i < t.texte.size(); ++i) {
            const int colonne = colonne0 + static_cast<int>(i);
            // Skips one character, not the rest: a text starting left of the image can still enter
            // it.
            if (colonne < 0 || colonne >= colonnes) continue;
            CASE_IMAGE& k = cases[static_cast<std::size_t>(ligne) * colonnes + colonne];
            k.symbole = Cp437_vers_unicode(static_cast<std::uint8_t>(t.texte[i]));
            k.avant = Couleur(t.couleur_montree, couleurs);
            k.fond = Couleur(BLACK, couleurs);
        }
    }
}

void Prepare_image(const std::uint8_t* pixels, const std::uint8_t* teintes, const std::vector<TEXTE_POSE>& textes,
                   std::vector<std::uint8_t>& image) {
    image.assign(pixels, pixels + LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE);
    if (teintes)
        for (std::size_t i = 0; i < image.size(); ++i)
            if (teintes[i] && image[i] != BLACK) image[i] = teintes[i];
    for (const TEXTE_POSE& t : textes)
        for (std::size_t i = 0; i < t.texte.size(); ++i) {
            const auto& glyphe = Glyphe_8x8(static_cast<std::uint8_t>(t.texte[i]));
            for (int l = 0; l < 8; ++l)
                for (int k = 0; k < 8; ++k) {
                    const int x = t.x + 8 * static_cast<int>(i) + k, y = t.y + l;
                    // Bit 7 is the leftmost dot; the bounds test must precede the write, as a
                    // glyph may cross the screen edge.
                    if (glyphe[l] & (0x80 >> k) && trace::Dans_ecran(x, y)) image[y * LARGEUR_GRAPHIQUE + x] = BLACK;
                }
        }
}

}  // namespace pc::terminal
