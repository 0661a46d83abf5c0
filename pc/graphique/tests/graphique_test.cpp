/*
 * Exercises the 640x480 drawing library on a simulated backend: the tests draw through the public
 * calls, then read the pixel buffer back and compare it with shapes computed independently. The
 * library keeps its state in globals (colour, styles, position, pending error), so the order of
 * calls inside a test matters, and a colour or style set early holds until it is changed. The
 * simulated machine also supplies a clock and presentation counters, which serve to check the cost
 * of drawings and what reaches the screen. The last test checks the rows marked for redrawing.
 */
#include "pc/graphique/graphique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "pc/backend.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/temps/cadence.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/graphique/police_8x8.h"

namespace {

using pc::simule::SIMULE;

// The buffer runs row after row, so (3, 4) is at 4 * 640 + 3 = 2563. There is no bounds check: x
// and y must be on screen.
std::uint8_t Pixel(int x, int y) { return pc::Pixels_graphiques()[y * pc::LARGEUR_GRAPHIQUE + x]; }

// Les pixels d'une couleur donnée, pour comparer des formes entières.
std::set<std::pair<int, int>> Pixels_de(std::uint8_t couleur) {
    // Pairs sort by x, then by y: begin() is the top of the leftmost column and rbegin() the
    // bottom of the rightmost one. Several tests rely on this.
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < pc::HAUTEUR_GRAPHIQUE; ++y)
        for (int x = 0; x < pc::LARGEUR_GRAPHIQUE; ++x)
            if (Pixel(x, y) == couleur) points.insert({x, y});
    return points;
}

// Anything drawn in black counts as unlit, which is how the erasing tests recognise an empty
// screen.
std::set<std::pair<int, int>> Pixels_allumes() {
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < pc::HAUTEUR_GRAPHIQUE; ++y)
        for (int x = 0; x < pc::LARGEUR_GRAPHIQUE; ++x)
            if (Pixel(x, y) != pc::BLACK) points.insert({x, y});
    return points;
}

class Graphique : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode passed in is not checked when detection is asked for; initgraph overwrites it
        // with VGAHI.
        int pilote = pc::DETECT, mode = 0;
        pc::initgraph(&pilote, &mode, "");
        ASSERT_EQ(pc::graphresult(), pc::grOk);
    }
    // As a member, it is built before SetUp runs, so the simulated machine already exists when
    // initgraph questions the backend.
    SIMULE s;
};

TEST(Demarrage, LaDetectionDonneLeVgaEn640x480EtLeDossierEstSansEffet) {
    for (const char* dossier : {"", "\\BC\\BGI", "/nulle/part"}) {
        SIMULE s;
        // -1 is not a valid result, so finding VGAHI afterwards proves that initgraph wrote the
        // mode.
        int pilote = pc::DETECT, mode = -1;
        pc::initgraph(&pilote, &mode, dossier);
        EXPECT_EQ(pc::graphresult(), pc::grOk) << dossier;
        EXPECT_EQ(pilote, pc::VGA);
        EXPECT_EQ(mode, pc::VGAHI);
        EXPECT_TRUE(pc::Ecran().mode_graphique);
        EXPECT_TRUE(s.graphique_ouvert);
        pc::closegraph();
        EXPECT_FALSE(pc::Ecran().mode_graphique);
        EXPECT_FALSE(s.graphique_ouvert);
    }
}

TEST(Demarrage, SansGraphiqueLErreurEstDonneeUneFoisAvecSonTexte) {
    SIMULE s;
    s.graphique_possible = false;
    int pilote = pc::DETECT, mode = 0;
    pc::initgraph(&pilote, &mode, "");
    // Kept in a variable because graphresult replaces the error with grOk as it returns it; a
    // second call could not supply the code for the message.
    int code = pc::graphresult();
    EXPECT_EQ(code, pc::grNotDetected);
    // The messages are stored in code page 437 and must be converted before they can match this
    // UTF-8 literal.
    EXPECT_EQ(pc::Cp437_vers_utf8(pc::grapherrormsg(code)), "Matériel graphique non détecté");
    EXPECT_EQ(pc::graphresult(), pc::grOk);  // lue, l'erreur s'efface
    EXPECT_FALSE(pc::Ecran().mode_graphique);
    EXPECT_FALSE(s.graphique_ouvert);
    // Dessiner sans graphique ne fait rien, sinon signaler l'erreur.
    pc::bar(0, 0, 10, 10);
    EXPECT_EQ(pc::graphresult(), pc::grNoInitGraph);
}

TEST_F(Graphique, LEcranMontreLeTamponEnModeGraphiqueEtLeTexteApres) {
    pc::Rafraichit_et_attend(0);
    EXPECT_EQ(s.presentations_graphiques, 1);
    EXPECT_EQ(s.presentations, 0);
    // Drawn after the graphic refresh, the bar must still be in the image kept at closing. Its far
    // corner (3, 4) is included in the fill.
    pc::bar(1, 2, 3, 4);
    pc::closegraph();
    pc::Rafraichit_et_attend(0);
    EXPECT_EQ(s.presentations, 1);
    ASSERT_EQ(s.images_fermees.size(), 1u);
    EXPECT_EQ(s.images_fermees[0].Pixel(3, 4), pc::WHITE);  // le remplissage par défaut
}

TEST_F(Graphique, UnRectangleCouvreExactementSesColonnesEtSesLignes) {
    constexpr int X = 13, Y = 7, L = 20, H = 9;
    pc::setcolor(pc::YELLOW);
    // Both corners are included, hence the - 1: 20 columns from 13 end at 32, and 9 rows from 7
    // end at 15.
    pc::rectangle(X, Y, X + L - 1, Y + H - 1);
    std::set<std::pair<int, int>> attendu;
    for (int x = X; x < X + L; ++x) attendu.insert({x, Y}), attendu.insert({x, Y + H - 1});
    for (int y = Y; y < Y + H; ++y) attendu.insert({X, y}), attendu.insert({X + L - 1, y});
    // The first comparison catches a stray pixel of any colour, the second a pixel of the outline
    // that is not yellow.
    EXPECT_EQ(Pixels_allumes(), attendu);
    EXPECT_EQ(Pixels_de(pc::YELLOW), attendu);
}

TEST_F(Graphique, UneBarreRemplitSansTourEtSEffaceExactement) {
    // Red would betray an outline: bar must use the fill colour alone.
    pc::setcolor(pc::RED);
    pc::setfillstyle(pc::SOLID_FILL, pc::BLUE);
    pc::bar(20, 30, 51, 54);
    EXPECT_TRUE(Pixels_de(pc::RED).empty());
    auto bleus = Pixels_de(pc::BLUE);
    // Columns 20 to 51 make 32 and rows 30 to 54 make 25, ends included.
    EXPECT_EQ(bleus.size(), 32u * 25u);
    EXPECT_EQ(*bleus.begin(), std::make_pair(20, 30));
    EXPECT_EQ(*bleus.rbegin(), std::make_pair(51, 54));
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    pc::bar(20, 30, 51, 54);
    EXPECT_TRUE(Pixels_allumes().empty());
}

TEST_F(Graphique, ChaqueMotifDeRemplissageEstCaleSurLEcran) {
    // Rangées de chaque motif (bit de poids fort à gauche), pour x et y multiples de 8.
    const std::vector<std::pair<int, std::vector<int>>> motifs = {
        {pc::EMPTY_FILL, {0, 0, 0, 0, 0, 0, 0, 0}},
        {pc::SOLID_FILL, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {pc::LINE_FILL, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}},
        {pc::LTSLASH_FILL, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
        {pc::SLASH_FILL, {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}},
        {pc::BKSLASH_FILL, {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1}},
        {pc::LTBKSLASH_FILL, {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B}},
        {pc::HATCH_FILL, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}},
        {pc::XHATCH_FILL, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
        {pc::INTERLEAVE_FILL, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
        {pc::WIDE_DOT_FILL, {0x80, 0, 0x08, 0, 0x80, 0, 0x08, 0}},
        {pc::CLOSE_DOT_FILL, {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0}},
    };
    // Une barre décalée (ni x ni y multiples de 8) posée sur un fond plein : les bits à 0
    // repeignent le fond en noir.
    constexpr int X = 101, Y = 43;
    for (const auto& [motif, rangees] : motifs) {
        pc::setfillstyle(pc::SOLID_FILL, pc::WHITE);
        pc::bar(90, 30, 140, 80);
        pc::setfillstyle(motif, pc::LIGHTGREEN);
        pc::bar(X, Y, X + 20, Y + 20);
        for (int y = Y; y <= Y + 20; ++y)
            for (int x = X; x <= X + 20; ++x) {
                // The pattern is indexed by screen coordinates, not from the bar's corner. For
                // LTSLASH_FILL at y = 43, row 43 % 8 = 3 is 0x08: x = 101 tests bit 0x04 and is
                // black, x = 108 tests 0x08 and is lit.
                bool allume = rangees[y % 8] & (0x80 >> (x % 8));
                ASSERT_EQ(Pixel(x, y), allume ? pc::LIGHTGREEN : pc::BLACK) << "motif " << motif << " en " << x << "," << y;
            }
        // The pixels just outside two opposite corners must keep the white ground, a colour the
        // bar itself does not paint.
        EXPECT_EQ(Pixel(X - 1, Y), pc::WHITE);
        EXPECT_EQ(Pixel(X + 21, Y + 20), pc::WHITE);
    }
}

// Le motif d'un trait court d'un segment à l'autre : le i-ème pixel de la polyligne est
// allumé si le bit 15 - i % 16 du motif l'est.
TEST_F(Graphique, LesMotifsDeTraitGardentLeurPhaseLeLongDUnePolyligne) {
    // The path lists 11 + 15 + 7 = 33 pixels, with each corner once. Pixel 11 is (20, 11), lit by
    // 0x3333; if the corner (20, 10) were counted twice, the pattern would be one step ahead and
    // leave it dark.
    std::vector<std::pair<int, int>> chemin;
    for (int x = 10; x <= 20; ++x) chemin.push_back({x, 10});
    for (int y = 11; y <= 25; ++y) chemin.push_back({20, y});
    for (int x = 19; x >= 13; --x) chemin.push_back({x, 25});
    for (unsigned motif : {0x3333u, 0x0F0Fu, 0xFFFFu}) {
        pc::clearviewport();
        pc::setlinestyle(pc::USERBIT_LINE, motif, pc::NORM_WIDTH);
        // Restarts the pattern at its first bit; the lineto and linerel calls that follow carry
        // the phase on.
        pc::moveto(10, 10);
        pc::lineto(20, 10);
        pc::linerel(0, 15);
        pc::linerel(-7, 0);
        std::set<std::pair<int, int>> attendu;
        for (std::size_t i = 0; i < chemin.size(); ++i)
            if (motif & (0x8000u >> (i % 16))) attendu.insert(chemin[i]);
        EXPECT_EQ(Pixels_allumes(), attendu) << std::hex << motif;
    }
}

TEST_F(Graphique, TraitEpaisEtStyleInconnu) {
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::moveto(10, 10);
    pc::lineto(20, 10);  // trois lignes de haut
    pc::moveto(40, 10);
    pc::lineto(40, 20);  // trois colonnes de large
    std::set<std::pair<int, int>> attendu;
    // Thickness spreads across the line and not beyond its ends: the horizontal one covers rows 9
    // to 11 but still columns 10 to 20.
    for (int i = 0; i <= 10; ++i)
        for (int d = -1; d <= 1; ++d) attendu.insert({10 + i, 10 + d}), attendu.insert({40 + d, 10 + i});
    EXPECT_EQ(Pixels_allumes(), attendu);
    // Un style ou une épaisseur inconnus sont refusés et laissent le style en place.
    pc::setlinestyle(7, 0, pc::NORM_WIDTH);
    EXPECT_EQ(pc::graphresult(), pc::grError);
    pc::setlinestyle(pc::SOLID_LINE, 0, 2);
    EXPECT_EQ(pc::graphresult(), pc::grError);
    // A line of zero length lights its point and the thickness around it, so (100, 101) is reached
    // only if the refused calls left the thick style alone.
    pc::moveto(100, 100);
    pc::lineto(100, 100);
    EXPECT_EQ(Pixel(100, 101), pc::WHITE);  // toujours épais
}

TEST_F(Graphique, LesTraitsDeplacentLaPositionCourante) {
    pc::moveto(100, 100);
    pc::linerel(10, 5);  // finit en (110, 105)
    pc::lineto(120, 105);
    pc::rectangle(300, 300, 310, 310);  // ne bouge pas la position
    // Starts from (120, 105), where lineto ended, and goes down to (120, 108). Had rectangle moved
    // the position, this stroke would be elsewhere.
    pc::linerel(0, 3);
    EXPECT_EQ(Pixel(100, 100), pc::WHITE);
    for (int x = 110; x <= 120; ++x) EXPECT_EQ(Pixel(x, 105), pc::WHITE) << x;
    for (int y = 105; y <= 108; ++y) EXPECT_EQ(Pixel(120, y), pc::WHITE) << y;
    EXPECT_EQ(Pixel(121, 105), pc::BLACK);
    // clearviewport ramène la position en (0, 0).
    pc::clearviewport();
    // (0, 0) itself must be lit: clearviewport also ends the polyline, otherwise the first pixel
    // would be skipped as already drawn.
    pc::lineto(3, 0);
    EXPECT_EQ(Pixels_allumes(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(Graphique, UneEllipsePleineAUnTourFermeEtUnInterieurRempli) {
    for (auto [rx, ry] : {std::pair{6, 6}, std::pair{4, 4}, std::pair{20, 5}, std::pair{3, 12}}) {
        SCOPED_TRACE(testing::Message() << rx << "x" << ry);
        pc::clearviewport();
        pc::setcolor(pc::WHITE);
        pc::setfillstyle(pc::SOLID_FILL, pc::GREEN);
        pc::fillellipse(320, 240, rx, ry);
        auto forme = Pixels_allumes();
        ASSERT_FALSE(forme.empty());
        // The bounds start inverted and off screen, so the first pixel read sets all four.
        int x_min = 640, x_max = -1, y_min = 480, y_max = -1;
        for (auto [x, y] : forme) {
            x_min = std::min(x_min, x), x_max = std::max(x_max, x);
            y_min = std::min(y_min, y), y_max = std::max(y_max, y);
            // Symétrique autour du centre.
            EXPECT_TRUE(forme.count({640 - x, y}) && forme.count({x, 480 - y}));
        }
        // The radii are reached exactly, neither short nor over: with rx = 20 the shape spans
        // columns 300 to 340.
        EXPECT_EQ(std::make_tuple(x_min, x_max, y_min, y_max), std::make_tuple(320 - rx, 320 + rx, 240 - ry, 240 + ry));
        EXPECT_EQ(Pixel(320, 240), pc::GREEN);
        // L'intérieur ne touche jamais le dehors : le tour le ferme.
        for (auto [x, y] : Pixels_de(pc::GREEN))
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_NE(Pixel(x + dx, y + dy), pc::BLACK);
        // Le tour est au bord : chaque pixel blanc touche le dehors.
        for (auto [x, y] : Pixels_de(pc::WHITE)) {
            // The loops below also visit the pixel itself; being white, it cannot set bord by
            // mistake.
            bool bord = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) bord |= Pixel(x + dx, y + dy) == pc::BLACK;
            EXPECT_TRUE(bord) << x << "," << y;
        }
        // L'effacement (tour et fond noirs) couvre tout ce qui a été dessiné.
        pc::setcolor(pc::BLACK);
        pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
        pc::fillellipse(320, 240, rx, ry);
        EXPECT_TRUE(Pixels_allumes().empty());
    }
}

TEST_F(Graphique, LeTexteSePlaceParSonCoinHautGaucheDansLaCouleurCourante) {
    pc::setcolor(pc::LIGHTCYAN);
    pc::outtextxy(16, 20, "AB");
    for (int i = 0; i < 2; ++i) {
        // Indexing the literal gives 'A', then 'B'; the second cell starts 8 pixels further, at x
        // = 24, and ends at 31.
        const auto& glyphe = pc::Glyphe_8x8("AB"[i]);
        for (int l = 0; l < 8; ++l)
            for (int c = 0; c < 8; ++c) {
                bool allume = glyphe[l] & (0x80 >> c);
                EXPECT_EQ(Pixel(16 + 8 * i + c, 20 + l), allume ? pc::LIGHTCYAN : pc::BLACK);
            }
    }
    auto points = Pixels_allumes();
    EXPECT_GE(points.begin()->first, 16);
    EXPECT_LE(points.rbegin()->first, 31);
    // Un texte qui sort de l'écran est coupé au bord, sans revenir de l'autre côté.
    pc::clearviewport();
    // Only the 4x4 top left part of the glyph fits. Without clipping, x = 640 on row 476 would
    // land in the buffer at (0, 477), which the loop below would catch.
    pc::outtextxy(636, 476, "W");
    EXPECT_EQ(Pixel(639, 479), pc::LIGHTCYAN);  // la ligne 3 du W touche sa colonne 3
    for (auto [x, y] : Pixels_allumes()) EXPECT_TRUE(x >= 636 && y >= 476) << x << "," << y;
}

TEST(Police8x8, ChaqueSigneAsciiAUnDessinPropre) {
    std::set<std::array<std::uint8_t, 8>> vus;
    for (int c = 0x21; c < 0x7F; ++c) {
        const auto& g = pc::Glyphe_8x8(c);
        EXPECT_NE(g, (std::array<std::uint8_t, 8>{})) << static_cast<char>(c);
        // insert reports false when the same eight rows were already seen, so two characters
        // sharing a drawing fail here.
        EXPECT_TRUE(vus.insert(g).second) << "dessin en double : " << static_cast<char>(c);
    }
    EXPECT_EQ(pc::Glyphe_8x8(' '), (std::array<std::uint8_t, 8>{}));
    // Les lettres accentuées gardent leur lettre et portent l'accent au-dessus.
    const auto& e = pc::Glyphe_8x8('e');
    const auto& e_aigu = pc::Glyphe_8x8(0x82);
    // Rows 2 to 7 must match the plain letter, which leaves rows 0 and 1 for the accent.
    for (int l = 2; l < 8; ++l) EXPECT_EQ(e_aigu[l], e[l]);
    EXPECT_NE(e_aigu[0] | e_aigu[1], 0);
    EXPECT_NE(pc::Glyphe_8x8(0x87)[7], 0);  // ç : la cédille dessous
}

TEST_F(Graphique, LeDessinHorsEcranEstCoupe) {
    pc::setfillstyle(pc::SOLID_FILL, pc::RED);
    pc::bar(-50, -50, 700, 500);
    EXPECT_EQ(Pixels_de(pc::RED).size(), 640u * 480u);
    pc::setcolor(pc::WHITE);
    // Both ends are outside, yet the part crossing the screen must be drawn from edge to edge.
    pc::moveto(-100, 240);
    pc::lineto(800, 240);
    EXPECT_EQ(Pixel(0, 240), pc::WHITE);
    EXPECT_EQ(Pixel(639, 240), pc::WHITE);
    // Centred on the corner, only a quarter shows. (0, 30) is the lowest point of the vertical
    // axis and so belongs to the white outline.
    pc::fillellipse(0, 0, 30, 30);
    EXPECT_EQ(Pixel(0, 0), pc::RED);
    EXPECT_EQ(Pixel(0, 30), pc::WHITE);
}

TEST_F(Graphique, ChaqueDessinCouteDuTempsSelonSesPixels) {
    // The first Cadence_rattrape settles costs still pending, so that only the drawing itself is
    // measured.
    auto Duree = [&](auto dessin) {
        pc::Cadence_rattrape();
        std::int64_t avant = s.temps_us;
        dessin();
        pc::Cadence_rattrape();
        return s.temps_us - avant;
    };
    // At 8000 ns a call and 35 ns a pixel, the three bars are charged about 11, 358 and 10760
    // microseconds, which leaves room in both ratios below.
    std::int64_t petite = Duree([] { pc::bar(0, 0, 9, 9); });
    std::int64_t grande = Duree([] { pc::bar(0, 0, 99, 99); });
    std::int64_t ecran = Duree([] { pc::bar(0, 0, 639, 479); });
    EXPECT_GT(petite, 0);
    EXPECT_GT(grande, 10 * petite);
    EXPECT_GT(ecran, 20 * grande);
}

// Une boucle qui dessine et scrute le clavier sans délai avance au pas des dessins.
TEST_F(Graphique, ScruterLeClavierRattrapeLeCoutDesDessins) {
    pc::bar(0, 0, 639, 479);
    std::int64_t avant = s.temps_us;
    // No key is waiting; what matters is that polling moves the simulated clock on by the cost of
    // the bar.
    EXPECT_FALSE(pc::Bios_touche_prete(nullptr));
    std::int64_t un_ecran = s.temps_us - avant;
    EXPECT_GT(un_ecran, 1000);
    for (int i = 0; i < 10; ++i) {
        pc::bar(0, 0, 639, 479);
        pc::Bios_touche_prete(nullptr);
    }
    // Since avant, eleven bars have been paid for, the first included; asking for ten leaves a
    // margin of one.
    EXPECT_GE(s.temps_us - avant, 10 * un_ecran);
}

}  // namespace

namespace {

// Les rangées où les pixels diffèrent de avant.
std::vector<bool> Rangees_changees(const std::vector<std::uint8_t>& avant) {
    // One differing pixel is enough to flag a row. The earlier image must hold the full 640 * 480
    // pixels.
    std::vector<bool> changees(pc::HAUTEUR_GRAPHIQUE, false);
    for (int y = 0; y < pc::HAUTEUR_GRAPHIQUE; ++y)
        for (int x = 0; x < pc::LARGEUR_GRAPHIQUE; ++x)
            if (Pixel(x, y) != avant[y * pc::LARGEUR_GRAPHIQUE + x]) changees[y] = true;
    return changees;
}

}  // namespace

// Un pilote ne renvoie que les rangées marquées : une rangée changée sans marque resterait
// fausse à l'écran ; trop de marques ne coûteraient que du temps, mais la zone doit rester
// celle du dessin (à la largeur du trait près).
TEST_F(Graphique, ChaqueDessinMarqueLesRangeesQuIlChangeEtPasPlus) {
    struct {
        const char* nom;
        void (*dessin)();
        // Line thickness is counted in: the thick rectangle from 200 to 210 may mark 199 to 211.
        // Rows past the screen are cut, so 470 to 520 becomes 470 to 479.
        int haut, bas;  // rangées que le dessin peut marquer
    } cas[] = {
        {"barre", [] { pc::bar(10, 100, 50, 120); }, 100, 120},
        {"barre coupée au bord", [] { pc::bar(-50, 470, 700, 520); }, 470, 479},
        {"rectangle épais", [] { pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH); pc::rectangle(20, 200, 300, 210); }, 199, 211},
        {"trait épais en biais", [] { pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH); pc::moveto(5, 300); pc::lineto(400, 250); }, 249, 301},
        {"trait remontant", [] { pc::moveto(600, 60); pc::linerel(-30, -50); }, 10, 60},
        {"ellipse pleine", [] { pc::fillellipse(320, 240, 40, 25); }, 215, 265},
        {"texte", [] { pc::outtextxy(100, 30, "Briques"); }, 30, 37},
        {"effacement", [] { pc::clearviewport(); }, 0, 479},
    };
    for (const auto& c : cas) {
        pc::setfillstyle(pc::SOLID_FILL, pc::YELLOW);
        pc::setcolor(pc::WHITE);
        pc::bar(0, 0, 639, 479);  // un fond que tous les dessins changent, même l'effacement
        // Throws away the marks left by the ground, which touched all rows and would hide a
        // missing one.
        pc::Prend_rangees_touchees();
        pc::setfillstyle(pc::SOLID_FILL, pc::RED);
        // A copy is needed: Pixels_graphiques points to the live buffer, which the drawing is
        // about to change.
        std::vector<std::uint8_t> avant(pc::Pixels_graphiques(), pc::Pixels_graphiques() + 640 * 480);
        c.dessin();
        // Returns to thin lines for the next case, whose range may allow no margin. This marks no
        // row, so it can come before the reading.
        pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
        std::vector<bool> marquees = pc::Prend_rangees_touchees();
        std::vector<bool> changees = Rangees_changees(avant);
        int premiere = -1;
        for (int y = 0; y < pc::HAUTEUR_GRAPHIQUE; ++y) {
            if (changees[y] && premiere < 0) premiere = y;
            EXPECT_TRUE(!changees[y] || marquees[y]) << c.nom << " : rangée " << y << " changée sans marque";
            // A marked row need not have changed, but it must lie within the range given for the
            // case.
            EXPECT_TRUE(!marquees[y] || (y >= c.haut && y <= c.bas)) << c.nom << " : rangée " << y << " marquée";
        }
        // Without this, a drawing that changed nothing would satisfy the checks above.
        EXPECT_EQ(premiere >= 0, true) << c.nom << " n'a rien dessiné";
        // Relevées, les marques sont oubliées.
        EXPECT_EQ(pc::Prend_rangees_touchees(), std::vector<bool>(pc::HAUTEUR_GRAPHIQUE, false)) << c.nom;
    }
}
