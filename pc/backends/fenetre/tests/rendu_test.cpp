/*
 * Draws indexed pixels and text screens into ARGB buffers and checks single pixels, with no
 * window. The text tests share a fixture holding a screen, a tiny font and an image: each places
 * cells, sets the cursor or page, calls Dessine, then reads Pixel. Cells are 8 pixels wide and 4
 * high here, so column c, row r starts at (8c, 4r).
 */
#include "pc/backends/fenetre/rendu.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc::fenetre {
namespace {

// Only the low four bits choose the colour: 0x1C is drawn as 12, light red. Index 6 is the VGA
// brown, 0xFFAA5500, not a dark yellow.
TEST(Rendu, LeGraphiqueIndexePrendLaPaletteVga) {
    const std::uint8_t indices[] = {0, 1, 6, 7, 8, 14, 15, 0x1C};
    std::uint32_t argb[8];
    Convertit_indexe(indices, 8, argb);
    const std::uint32_t attendu[] = {0xFF000000, 0xFF0000AA, 0xFFAA5500, 0xFFAAAAAA,
                                     0xFF555555, 0xFFFFFF55, 0xFFFFFFFF, 0xFFFF5555};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(argb[i], attendu[i]) << i;
}

// Une police de 4 lignes : 'A' a un seul point en haut à gauche, '_' sa dernière ligne pleine.
POLICE Police_essai() {
    // Glyph c starts at byte c * hauteur, one byte per line, with the high bit as the leftmost
    // pixel. All other glyphs stay blank.
    POLICE p;
    p.hauteur = 4;
    p.lignes.assign(256 * 4, 0);
    p.lignes['A' * 4] = 0x80;
    p.lignes['_' * 4 + 3] = 0xFF;
    return p;
}

struct TEXTE_ESSAI : ::testing::Test {
    ECRAN_TEXTE e;
    POLICE p = Police_essai();
    std::vector<std::uint32_t> image;
    void SetUp() override {
        // Memory alternates character and attribute; every page is filled with grey-on-black
        // spaces, so a test sees only what it places.
        for (std::size_t i = 0; i < e.memoire.size(); i += 2) e.memoire[i] = ' ', e.memoire[i + 1] = 0x07;
        e.debut_curseur = 0x20;  // caché
        image.assign(LARGEUR_TEXTE * 25 * 4, 0);
    }
    void Place(int col, int ligne, std::uint8_t c, std::uint8_t attr, int page = 0) {
        e.memoire[page * TAILLE_PAGE + (ligne * COLONNES + col) * 2] = c;
        e.memoire[page * TAILLE_PAGE + (ligne * COLONNES + col) * 2 + 1] = attr;
    }
    std::uint32_t Pixel(int x, int y) const { return image[y * LARGEUR_TEXTE + x]; }
    void Dessine(CLIGNOTEMENT phase = {}) { Dessine_texte(e, p, phase, image.data()); }
};

// Cell (2, 1) starts at pixel (16, 4). In 0x1E the low nibble, 14, is the ink and the high nibble,
// 1, the background.
TEST_F(TEXTE_ESSAI, LeGlypheSePlaceBitFortAGaucheAvecSesCouleurs) {
    Place(2, 1, 'A', 0x1E);  // jaune sur bleu
    Dessine();
    EXPECT_EQ(Pixel(16, 4), PALETTE_VGA[14]);
    EXPECT_EQ(Pixel(17, 4), PALETTE_VGA[1]);
    EXPECT_EQ(Pixel(16, 5), PALETTE_VGA[1]);
    EXPECT_EQ(Pixel(15, 4), PALETTE_VGA[0]);  // case voisine, gris sur noir
}

// 0xC7 splits into blink bit 7, background 4 and ink 7. With the second phase flag off, the full
// line of '_' shows background 4.
TEST_F(TEXTE_ESSAI, LeBitDeClignotementEteintLeCaractereSansToucherAuFond) {
    Place(0, 0, '_', 0xC7);  // clignotant, fond rouge (bit 7 du fond = clignotement)
    Dessine({true, true});
    EXPECT_EQ(Pixel(0, 3), PALETTE_VGA[7]);
    Dessine({true, false});
    EXPECT_EQ(Pixel(0, 3), PALETTE_VGA[4]);
}

TEST_F(TEXTE_ESSAI, LeCurseurOccupeSesLignesEtireesALaHauteurDeLaCase) {
    e.debut_curseur = 6, e.fin_curseur = 7;  // deux lignes sur 8 : la dernière sur 4
    e.curseur[0] = {5, 2};
    Place(5, 2, ' ', 0x0A);
    Dessine({true, true});
    EXPECT_EQ(Pixel(40, 8 + 2), PALETTE_VGA[0]);
    EXPECT_EQ(Pixel(40, 8 + 3), PALETTE_VGA[10]);
    Dessine({false, true});
    EXPECT_EQ(Pixel(40, 8 + 3), PALETTE_VGA[0]);
}

TEST_F(TEXTE_ESSAI, MontreLaPageAfficheeEtSes25PremieresLignesMemeEn50) {
    Place(0, 0, 'A', 0x0F, 1);
    e.page_affichee = 1;
    Dessine();
    EXPECT_EQ(Pixel(0, 0), PALETTE_VGA[15]);
    e.page_affichee = 0;
    e.lignes = 50;
    Place(79, 24, 'A', 0x0F);
    Place(0, 25, 'A', 0x0F);  // au-delà de ce que les programmes dessinent : pas montré
    const std::uint32_t temoin = 0x12345678;
    // The buffer has room for 50 rows, so drawing too far would overwrite the marker instead of
    // leaving the buffer. Row 24 ends at y = 99, and y = 100 must still hold the marker.
    image.assign(LARGEUR_TEXTE * 50 * 4, temoin);
    Dessine();
    EXPECT_EQ(Pixel(79 * 8, 24 * 4), PALETTE_VGA[15]);
    EXPECT_EQ(Pixel(0, 25 * 4 - 1), PALETTE_VGA[0]);
    EXPECT_EQ(Pixel(0, 25 * 4), temoin);
    EXPECT_EQ(Hauteur_texte(p), 25 * 4);
}

}  // namespace
}  // namespace pc::fenetre
