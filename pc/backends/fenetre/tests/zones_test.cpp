/*
 * Checks the path of an image towards the window, on plain memory buffers. Zones_changees compares
 * two images and returns the rectangles that differ; Cadre picks the scale and position of the
 * image in the window; Agrandit copies one rectangle at that scale and returns the area it wrote;
 * Remplit_autour paints what lies outside that area. Expected values are written by hand for small
 * cases, then computed pixel by pixel by Attendue, a slow reference that the enlarged images must
 * equal.
 */
#include "pc/backends/fenetre/zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pc/backends/fenetre/rendu.h"

namespace pc::fenetre {
namespace {

constexpr int L = 16, H = 8;

struct CAS_ZONES {
    const char* nom;
    std::vector<std::pair<int, int>> changes;  // (x, y) des pixels changés
    std::vector<int> rangees_vues;              // vide : toutes
    std::vector<ZONE> attendu;
};

// Adjacent changed rows merge into one rectangle: changes at x = 2, 9 and 4 on rows 3 to 5 give
// columns 2 to 9, so {2, 3, 8, 3}. An unchanged row in between starts a new one.
TEST(Zones, SeulesLesRangeesChangeesEtVuesFontDesRectangles) {
    const CAS_ZONES cas[] = {
        {"rien", {}, {}, {}},
        {"un pixel", {{5, 3}}, {}, {{5, 3, 1, 1}}},
        {"premier et dernier pixels d'une rangée", {{0, 2}, {L - 1, 2}}, {}, {{0, 2, L, 1}}},
        {"rangées voisines : leur union", {{2, 3}, {9, 4}, {4, 5}}, {}, {{2, 3, 8, 3}}},
        {"rangées séparées : deux rectangles", {{2, 1}, {7, 6}}, {}, {{2, 1, 1, 1}, {7, 6, 1, 1}}},
        {"rangée changée mais pas vue", {{2, 1}, {7, 6}}, {6}, {{7, 6, 1, 1}}},
        {"dernière rangée", {{3, H - 1}}, {}, {{3, H - 1, 1, 1}}},
    };
    for (const CAS_ZONES& c : cas) {
        std::vector<std::uint8_t> ancien(L * H, 1), nouveau = ancien;
        for (auto [x, y] : c.changes) nouveau[y * L + x] = 9;
        // Left empty, the mask lets all rows through; otherwise it has one entry per row, and a
        // change on a row marked false is not reported.
        std::vector<bool> vues;
        if (!c.rangees_vues.empty()) {
            vues.assign(H, false);
            for (int y : c.rangees_vues) vues[y] = true;
        }
        EXPECT_EQ(Zones_changees(ancien.data(), nouveau.data(), L, H, 1, vues), c.attendu) << c.nom;
    }
}

// Offsets are found in bytes but zones are counted in pixels. In row 2 the changed bytes lie in
// pixels 3 and 6, so the zone starts at 3 and is 6 - 3 + 1 = 4 wide, whichever byte of the pixel
// changed.
TEST(Zones, UnOctetChangeDUnPixelDeQuatreOctetsCompteTouteLeLargeurDuPixel) {
    std::vector<std::uint32_t> ancien(L * H, 0xFF000000u), nouveau = ancien;
    nouveau[2 * L + 3] = 0xFF000100u;  // le deuxième octet du pixel (3, 2)
    nouveau[2 * L + 6] = 0xFF000000u | 0x00AA0000u;
    auto octets = [](const std::vector<std::uint32_t>& v) { return reinterpret_cast<const std::uint8_t*>(v.data()); };
    EXPECT_EQ(Zones_changees(octets(ancien), octets(nouveau), L, H, 4, {}), (std::vector<ZONE>{{3, 2, 4, 1}}));
}

// The scale is the smaller of the two whole quotients, at least 1: 1300x1000 for 640x480 gives 2,
// with margins (1300 - 1280) / 2 = 10 and (1000 - 960) / 2 = 20. Odd margins round down, 639 / 2 =
// 319, and a window that is too small gets offset 0, not a negative one.
TEST(Cadrage, LePlusGrandFacteurEntierCentreOuLeCoinSiLaFenetreEstTropPetite) {
    struct {
        int largeur, hauteur, image_l, image_h;
        CADRAGE attendu;
    } cas[] = {
        {640, 480, 640, 480, {1, 0, 0}},   {1300, 1000, 640, 480, {2, 10, 20}}, {1279, 960, 640, 480, {1, 319, 240}},
        {600, 400, 640, 480, {1, 0, 0}},   {1280, 800, 640, 400, {2, 0, 0}},    {1920, 1080, 640, 400, {2, 320, 140}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Cadre(c.largeur, c.hauteur, c.image_l, c.image_h), c.attendu) << c.largeur << "x" << c.hauteur;
}

TEST(Agrandissement, ChaquePixelDevientUnCarreALaPlaceDuCadrageEtLeBordCoupe) {
    // Image de 3x2 : 1 2 3 / 4 5 6 ; on n'envoie que sa colonne du milieu et sa colonne de droite.
    const std::uint32_t image[] = {1, 2, 3, 4, 5, 6};
    std::vector<std::uint32_t> fond(7 * 5, 0);
    CIBLE cible{fond.data(), 7, 5, 7};
    // The zone starts at column 1, so at scale 2 with offset 1 it lands at x = 1 + 1 * 2 = 3, y =
    // 1, and its 2x2 pixels cover 4x4.
    ZONE r = Agrandit(image, 3, {1, 0, 2, 2}, {2, 1, 1}, cible);
    EXPECT_EQ(r, (ZONE{3, 1, 4, 4}));
    const std::vector<std::uint32_t> attendu = {
        0, 0, 0, 0, 0, 0, 0,  //
        0, 0, 0, 2, 2, 3, 3,  //
        0, 0, 0, 2, 2, 3, 3,  //
        0, 0, 0, 5, 5, 6, 6,  //
        0, 0, 0, 5, 5, 6, 6,  //
    };
    EXPECT_EQ(fond, attendu);
    // Une cible plus étroite coupe la zone à son bord, sans écrire au-delà.
    std::vector<std::uint32_t> etroite(5 * 4 + 1, 7);
    // Enlarged, the image is 6 wide for a target of 5: column 4 shows only the left half of the
    // third pixel. The extra element at the end of the buffer must keep its 7.
    r = Agrandit(image, 3, {0, 0, 3, 2}, {2, 0, 0}, {etroite.data(), 5, 4, 5});
    EXPECT_EQ(r, (ZONE{0, 0, 5, 4}));
    EXPECT_EQ(etroite[4], 3u);
    EXPECT_EQ(etroite[3 * 5 + 4], 6u);
    EXPECT_EQ(etroite[5 * 4], 7u);
}

// L'image attendue dans une cible de l x h, d'après la définition : le pixel (x, y) de la
// cible montre celui de l'image en ((x - cadrage.x) / k, (y - cadrage.y) / k) s'il est dans
// la zone, sinon il garde ce qu'il avait.
std::vector<std::uint32_t> Attendue(const std::vector<std::uint32_t>& image, int largeur_image, const ZONE& z,
                                    const CADRAGE& c, int l, int h, std::vector<std::uint32_t> avant) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            // Tested before the division, which truncates towards zero: at scale 2, (-1) / 2 is 0
            // and the margin would pass for the first column of the image.
            if (x < c.x || y < c.y) continue;
            const int ix = (x - c.x) / c.echelle, iy = (y - c.y) / c.echelle;
            if (ix >= z.x && ix < z.x + z.largeur && iy >= z.y && iy < z.y + z.hauteur)
                avant[y * l + x] = image[iy * largeur_image + ix];
        }
    // The buffer was taken by value, so the caller's copy still holds the state before drawing.
    return avant;
}

TEST(Agrandissement, ImagesEnCouleursEtIndexeesALEchelleKCoupeesAuBordEtLeNoirAutour) {
    // Image de 5x3 aux pixels tous différents ; en indices, les mêmes couleurs par la palette.
    constexpr int LI = 5, HI = 3;
    std::vector<std::uint8_t> indices(LI * HI);
    std::vector<std::uint32_t> couleurs(LI * HI);
    // Indices run from 1 to 15, which leaves out entry 0, the colour used later for the
    // surroundings; image and background can thus be told apart.
    for (int i = 0; i < LI * HI; ++i) {
        indices[i] = static_cast<std::uint8_t>(i + 1);
        couleurs[i] = PALETTE_VGA[(i + 1) & 0x0F];
    }
    // Clipping to follow in the fifth case: scale 3, offset 1, zone starting at (3, 1) gives x
    // from 10 to 16, cut at 13, and y from 3 to 9, so a rectangle {10, 3, 3, 6}.
    struct {
        const char* nom;
        int l, h;
        CADRAGE cadrage;
        ZONE zone;
    } cas[] = {
        {"échelle 1, toute l'image", LI, HI, {1, 0, 0}, {0, 0, LI, HI}},
        {"échelle 1, centrée, une zone", 9, 7, {1, 2, 2}, {1, 1, 3, 2}},
        {"échelle 2, centrée", 13, 8, {2, 1, 1}, {0, 0, LI, HI}},
        {"échelle 3, coupée au milieu d'un pixel à droite et en bas", 14, 8, {3, 0, 0}, {0, 0, LI, HI}},
        {"échelle 3, une zone qui touche le bord coupé", 13, 9, {3, 1, 0}, {3, 1, 2, 2}},
        {"échelle 2, cible plus petite qu'un pixel de l'image", 1, 1, {2, 0, 0}, {0, 0, LI, HI}},
    };
    for (const auto& c : cas) {
        // The filler has to differ from the image's colours, because a pixel counts as written
        // below only if its value changed.
        const std::vector<std::uint32_t> avant(c.l * c.h, 0xDEADBEEFu);
        const std::vector<std::uint32_t> attendue = Attendue(couleurs, LI, c.zone, c.cadrage, c.l, c.h, avant);
        std::vector<std::uint32_t> de_couleurs = avant, d_indices = avant;
        // The same zone goes through both source formats, 32-bit colours and palette indices,
        // which must give identical pixels and the same rectangle.
        const ZONE r1 = Agrandit(couleurs.data(), LI, c.zone, c.cadrage, {de_couleurs.data(), c.l, c.h, c.l});
        const ZONE r2 = Agrandit(indices.data(), LI, c.zone, c.cadrage, {d_indices.data(), c.l, c.h, c.l});
        EXPECT_EQ(de_couleurs, attendue) << c.nom;
        EXPECT_EQ(d_indices, attendue) << c.nom;
        EXPECT_EQ(r1, r2) << c.nom;
        // Le rectangle rendu est exactement ce qui a changé.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.l; ++x) {
                const bool dedans = x >= r1.x && x < r1.x + r1.largeur && y >= r1.y && y < r1.y + r1.hauteur;
                // The comparison works both ways: a pixel changed outside the rectangle fails, and
                // so does one left unchanged inside it.
                EXPECT_EQ(attendue[y * c.l + x] != avant[y * c.l + x], dedans) << c.nom << " " << x << "," << y;
            }
        // Puis le fond autour : chaque pixel hors du rectangle est noir, l'image intacte.
        Remplit_autour({d_indices.data(), c.l, c.h, c.l}, r2, PALETTE_VGA[0]);
        for (int i = 0; i < c.l * c.h; ++i)
            EXPECT_EQ(d_indices[i], attendue[i] != avant[i] ? attendue[i] : PALETTE_VGA[0]) << c.nom << " pixel " << i;
    }
}

// The kept rectangle is first cut to the 4x4 target: {2, 2, 10, 10} keeps 2x2 = 4 pixels, {-1, -1,
// 10, 10} keeps all 16, and an empty one keeps none.
TEST(Agrandissement, LeFondAutourDUnRectangleVideOuDebordantCouvreTouteLaCible) {
    struct {
        const char* nom;
        ZONE dedans;
        int gardes;  // pixels non peints
    } cas[] = {
        {"vide : tout", {}, 0},
        {"au milieu", {1, 1, 2, 2}, 4},
        {"débordant : coupé à la cible", {2, 2, 10, 10}, 4},
        {"plus grand que la cible", {-1, -1, 10, 10}, 16},
    };
    for (const auto& c : cas) {
        // One element more than the target serves as a sentinel; the count stops before it, and it
        // must still be 7 after the fill.
        std::vector<std::uint32_t> pixels(4 * 4 + 1, 7);
        Remplit_autour({pixels.data(), 4, 4, 4}, c.dedans, 0);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end() - 1, 7u), c.gardes) << c.nom;
        EXPECT_EQ(pixels.back(), 7u) << c.nom << " : écrit au-delà";
    }
}

}  // namespace
}  // namespace pc::fenetre
