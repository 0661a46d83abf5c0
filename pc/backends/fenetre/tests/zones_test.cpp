/*
 * Checks the steps that take a changed image to its place in a window: finding the changed
 * rectangles, choosing factor and position, then copying an enlarged rectangle. The first test
 * runs a table of cases, each giving the pixels to change and the rectangles expected; the others
 * use sizes or small images whose results can be worked out by hand. The functions are called
 * directly on memory buffers, so no window is needed.
 */
#include "pc/backends/fenetre/zones.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc::fenetre {
namespace {

constexpr int L = 16, H = 8;

struct CAS_ZONES {
    const char* nom;
    std::vector<std::pair<int, int>> changes;  // (x, y) des pixels changés
    std::vector<int> rangees_vues;              // vide : toutes
    std::vector<ZONE> attendu;
};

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
        // Both images start at 1, so only the pixels set to 9 differ. In the neighbouring rows
        // case, columns 2, 9 and 4 on rows 3 to 5 give x = 2 and a width of 9 - 2 + 1 = 8.
        std::vector<std::uint8_t> ancien(L * H, 1), nouveau = ancien;
        for (auto [x, y] : c.changes) nouveau[y * L + x] = 9;
        std::vector<bool> vues;
        if (!c.rangees_vues.empty()) {
            vues.assign(H, false);
            for (int y : c.rangees_vues) vues[y] = true;
        }
        EXPECT_EQ(Zones_changees(ancien.data(), nouveau.data(), L, H, 1, vues), c.attendu) << c.nom;
    }
}

TEST(Zones, UnOctetChangeDUnPixelDeQuatreOctetsCompteTouteLeLargeurDuPixel) {
    std::vector<std::uint32_t> ancien(L * H, 0xFF000000u), nouveau = ancien;
    nouveau[2 * L + 3] = 0xFF000100u;  // le deuxième octet du pixel (3, 2)
    // On a little-endian host the first and last differing bytes of row 2 are 13 and 26: 13 / 4 =
    // 3 and 26 / 4 + 1 = 7, hence x = 3 and a width of 4.
    nouveau[2 * L + 6] = 0xFF000000u | 0x00AA0000u;
    auto octets = [](const std::vector<std::uint32_t>& v) { return reinterpret_cast<const std::uint8_t*>(v.data()); };
    EXPECT_EQ(Zones_changees(octets(ancien), octets(nouveau), L, H, 4, {}), (std::vector<ZONE>{{3, 2, 4, 1}}));
}

TEST(Cadrage, LePlusGrandFacteurEntierCentreOuLeCoinSiLaFenetreEstTropPetite) {
    struct {
        int largeur, hauteur, image_l, image_h;
        CADRAGE attendu;
    } cas[] = {
        {640, 480, 640, 480, {1, 0, 0}},   {1300, 1000, 640, 480, {2, 10, 20}}, {1279, 960, 640, 480, {1, 319, 240}},
        {600, 400, 640, 480, {1, 0, 0}},   {1280, 800, 640, 400, {2, 0, 0}},    {1920, 1080, 640, 400, {2, 320, 140}},
    };
    // 1279 is one pixel short of 2 * 640, so the factor drops to 1 and x becomes (1279 - 640) / 2
    // = 319.
    for (const auto& c : cas)
        EXPECT_EQ(Cadre(c.largeur, c.hauteur, c.image_l, c.image_h), c.attendu) << c.largeur << "x" << c.hauteur;
}

TEST(Agrandissement, ChaquePixelDevientUnCarreALaPlaceDuCadrageEtLeBordCoupe) {
    // Image de 3x2 : 1 2 3 / 4 5 6 ; on n'envoie que sa colonne du milieu et sa colonne de droite.
    const std::uint32_t image[] = {1, 2, 3, 4, 5, 6};
    std::vector<std::uint32_t> fond(7 * 5, 0);
    CIBLE cible{fond.data(), 7, 5, 7};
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
    // Three pixels doubled need 6 columns and the target has 5, so the last pixel of each row
    // keeps one column. The 21st element lies past the 5x4 target and must keep its 7.
    r = Agrandit(image, 3, {0, 0, 3, 2}, {2, 0, 0}, {etroite.data(), 5, 4, 5});
    EXPECT_EQ(r, (ZONE{0, 0, 5, 4}));
    EXPECT_EQ(etroite[4], 3u);
    EXPECT_EQ(etroite[3 * 5 + 4], 6u);
    EXPECT_EQ(etroite[5 * 4], 7u);
}

}  // namespace
}  // namespace pc::fenetre
