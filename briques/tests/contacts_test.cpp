/*
 * Places a ball at chosen points around the frame, the paddle and a brick, and checks the side
 * letter that Cote_touche gives, 0 meaning no contact. For bricks it also follows the hit count,
 * the fill pattern and the pixels on a simulated screen, because the same call that tests the
 * contact counts the hit and redraws or erases the brick. The last test feeds side letters to
 * Rebondit and checks which component of the movement changes sign.
 */
#include <gtest/gtest.h>

#include "BRIQUE.h"
#include "CADRE.h"
#include "CERCLE.h"
#include "RAQUETTE.h"
#include "pc/backends/simule/simule.h"

namespace {

using namespace briques;
using pc::simule::SIMULE;

class Contacts : public ::testing::Test {
protected:
    // NB_FORMES is global and outlives a test, whereas the simulated machine is new for each one;
    // the count must start again at zero with it.
    Contacts() { NB_FORMES = 0; }
    SIMULE s;
};


struct CAS {
    std::int16_t x, y;
    char attendu;
};

TEST_F(Contacts, LeCadreDuJeu) {
    CADRE cadre(0, 0, 639, 434, pc::BLACK, pc::WHITE, pc::SOLID_FILL);
    // Contact begins when the ball's edge reaches the pixel next to the border. With radius 6: 7 -
    // 6 = 1 on the left, 631 + 6 = 637 beside the right column 638, 426 + 6 = 432 above the bottom
    // row 433.
    const CAS cas[] = {
        {320, 200, 0}, {7, 200, 'G'}, {8, 200, 0}, {631, 200, 'D'}, {630, 200, 0}, {320, 7, 'H'}, {320, 8, 0},
        {320, 426, 'B'}, {320, 425, 0},
        // Coins : le bas l'emporte sur la gauche, le haut sur la droite.
        {7, 426, 'B'}, {631, 426, 'B'}, {7, 7, 'H'}, {631, 7, 'H'}};
    for (const CAS& c : cas) {
        CERCLE balle(c.x, c.y, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
        EXPECT_EQ(cadre.Cote_touche(balle), c.attendu) << c.x << "," << c.y;
    }
}

TEST_F(Contacts, LaRaquetteNEstJamaisToucheeParDessous) {
    RAQUETTE raquette(290, 420, 60, 10, pc::RED, pc::WHITE, pc::SOLID_FILL);  // x 290..349, y 420..429
    // The edge must reach the pixel just outside (283 + 6 = 289) and the centre must lie within
    // the side's span: {289, 413} and {283, 415} miss for that reason. At {320, 436} the top of
    // the ball is at row 430, right under the paddle, and the answer is still 0.
    const CAS cas[] = {{282, 425, 0},   {283, 425, 'G'}, {356, 425, 'D'}, {357, 425, 0}, {320, 413, 'H'},
                       {320, 412, 0},   {290, 413, 'H'}, {289, 413, 0},   {320, 436, 0}, {320, 425, 'D'},
                       {283, 415, 0}};
    for (const CAS& c : cas) {
        CERCLE balle(c.x, c.y, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
        EXPECT_EQ(raquette.Cote_touche(balle), c.attendu) << c.x << "," << c.y;
    }
}

// Brique en x 100..131, y 100..124.
BRIQUE Brique(std::int16_t max_impacts = 3) { return BRIQUE(100, 100, 32, 25, pc::BLUE, pc::WHITE, pc::SOLID_FILL, max_impacts); }

TEST_F(Contacts, CoteDUneBriqueEtCoupCompte) {
    const CAS cas[] = {{115, 93, 'H'}, {115, 131, 'B'}, {93, 110, 'G'}, {138, 110, 'D'},
                       {115, 92, 0},   {115, 132, 0},   {92, 110, 0},   {139, 110, 0}};
    for (const CAS& c : cas) {
        // A new brick for each point, since a contact changes its count and pattern.
        BRIQUE brique = Brique();
        CERCLE balle(c.x, c.y, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
        EXPECT_EQ(brique.Cote_touche(balle), c.attendu) << c.x << "," << c.y;
        EXPECT_EQ(brique.Valeur_Impacts(), c.attendu ? 1 : 0);
        EXPECT_EQ(brique.Valeur_Motif(), c.attendu ? pc::SLASH_FILL : pc::SOLID_FILL);
    }
}

TEST_F(Contacts, TroisCoupsEffacentLaBriqueQuiSortDuJeu) {
    BRIQUE brique = Brique();
    CERCLE loin(300, 300, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    // Sans contact, une brique debout se redessine.
    EXPECT_EQ(brique.Cote_touche(loin), 0);
    EXPECT_EQ(s.Image_graphique().Pixel(110, 110), pc::BLUE);
    // The top of this ball is at 131 - 6 = 125, just under row 124. Nothing moves it, so each call
    // is one more hit.
    CERCLE dessous(115, 131, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    EXPECT_EQ(brique.Cote_touche(dessous), 'B');
    EXPECT_EQ(brique.Cote_touche(dessous), 'B');
    EXPECT_EQ(brique.Valeur_Motif(), pc::LTSLASH_FILL);
    EXPECT_EQ(brique.Cote_touche(dessous), 'B');
    for (int y = 100; y <= 123; ++y)
        for (int x = 100; x <= 131; ++x) ASSERT_EQ(s.Image_graphique().Pixel(x, y), pc::BLACK) << x << "," << y;
    // Once erased, the brick no longer answers a ball that still touches it, and its count stays
    // at 3.
    EXPECT_EQ(brique.Cote_touche(dessous), 0);
    EXPECT_EQ(brique.Valeur_Impacts(), 3);
    // Plus rien ne la redessine.
    brique.Cote_touche(loin);
    EXPECT_EQ(s.Image_graphique().Pixel(110, 110), pc::BLACK);
}

TEST_F(Contacts, UneBriqueSansCoupAPrendreNEstNiTesteeNiDessinee) {
    BRIQUE brique = Brique(0);
    CERCLE dessous(115, 131, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    // With a maximum of 0 the brick counts as gone from the start; a standing one would have
    // answered 'B'.
    EXPECT_EQ(brique.Cote_touche(dessous), 0);
    EXPECT_EQ(brique.Valeur_Impacts(), 0);
    EXPECT_EQ(s.Image_graphique().Pixel(110, 110), pc::BLACK);
}

TEST_F(Contacts, PlusDeCoupsQueDeResteDetruitLaBrique) {
    BRIQUE brique = Brique(3);
    CERCLE dedans(115, 112, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    // Les quatre tests tiennent : quatre coups, la dernière réponse.
    EXPECT_EQ(brique.Cote_touche(dedans), 'B');
    // One call goes from 0 to 4, past the maximum of 3: a test for equality with the maximum would
    // leave this brick standing.
    EXPECT_EQ(brique.Valeur_Impacts(), 4);
    EXPECT_EQ(s.Image_graphique().Pixel(101, 101), pc::BLACK);
    EXPECT_EQ(brique.Cote_touche(dedans), 0);
    EXPECT_EQ(brique.Valeur_Impacts(), 4);
}

TEST_F(Contacts, RebonditRetourneLaBonneComposante) {
    // Starting from (1, -3), 'H' and 'B' reverse dy, 'G' and 'D' reverse dx. Any other value in
    // the table, lowercase 'h' included, changes nothing.
    struct R {
        char cote;
        std::int16_t dx, dy;
    } cas[] = {{'H', 1, 3}, {'B', 1, 3}, {'G', -1, -3}, {'D', -1, -3}, {0, 1, -3}, {'X', 1, -3}, {'h', 1, -3}};
    for (const R& r : cas) {
        CERCLE balle(300, 300, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
        balle.Fixe_deplacement(1, -3);
        balle.Rebondit(r.cote);
        EXPECT_EQ(balle.Valeur_DX(), r.dx) << r.cote;
        EXPECT_EQ(balle.Valeur_DY(), r.dy) << r.cote;
    }
}

}  // namespace
