#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pc/backends/terminal/graphique_terminal.h"
#include "pc/backends/terminal/image_chafa.h"
#include "pc/backends/terminal/rendu_image.h"
#include "pc/backends/terminal/sonde.h"

namespace pc::terminal {
namespace {

constexpr int L = 640, H = 480;

// Les deux axes du graphique des cycles : vertical en x = 64 de y = 20 à 320, horizontal
// en y = 170 de x = 64 à 560, blancs sur noir.
std::vector<std::uint8_t> Axes() {
    // One byte per pixel, row by row, so pixel (x, y) is at y * L + x. Index 0 is black and 15 is
    // white.
    std::vector<std::uint8_t> p(L * H, 0);
    for (int y = 20; y <= 320; ++y) p[y * L + 64] = 15;
    for (int x = 64; x <= 560; ++x) p[170 * L + x] = 15;
    return p;
}

// A space shows only its background, so its foreground must not count: a blank cell with a white
// foreground is still dark.
bool Allumee(const CASE_IMAGE& k) { return k.fond != 0 || (k.symbole != U' ' && k.avant != 0); }

struct GEOMETRIE {
    COULEURS couleurs;
    int colonnes, lignes;
    bool console = false;
};

// Converts the two axes at several sizes and colour depths. It checks both directions: no light
// away from the axes, and no gap along them.
TEST(ImageSymboles, LesAxesTombentSurLeursLignesEtColonnesAUneCasePres) {
    const std::vector<std::uint8_t> cadre = Axes();
    for (GEOMETRIE g : {GEOMETRIE{COULEURS::SEIZE, 67, 25}, GEOMETRIE{COULEURS::DIRECTES, 67, 25},
                        GEOMETRIE{COULEURS::HUIT, 67, 25}, GEOMETRIE{COULEURS::SEIZE, 133, 50},
                        GEOMETRIE{COULEURS::SEIZE, 67, 25, true}}) {
        SCOPED_TRACE(std::to_string(g.colonnes) + "x" + std::to_string(g.lignes) + " couleurs " +
                     std::to_string(static_cast<int>(g.couleurs)) + (g.console ? " console" : ""));
        IMAGE_CHAFA image(PROTOCOLE::SYMBOLES, g.couleurs, g.console);
        image.Dimensionne(g.colonnes, g.lignes, 8, 16);
        std::vector<CASE_IMAGE> cases;
        image.Symboles(cadre.data(), {0, g.lignes}, cases);
        ASSERT_EQ(cases.size(), static_cast<std::size_t>(g.colonnes * g.lignes));
        // La console Linux n'a, de ces blocs, que ceux de la page 437.
        if (g.console) {
            for (const CASE_IMAGE& k : cases) {
                // The failure message prints the code point as a number, since the glyph itself
                // may not be displayable.
                EXPECT_TRUE(std::u32string_view(U" ▀▄█▌▐").find(k.symbole) != std::u32string_view::npos)
                    << static_cast<std::uint32_t>(k.symbole);
            }
        }
        auto k = [&](int l, int c) { return cases[static_cast<std::size_t>(l * g.colonnes + c)]; };
        const int colonne_axe = 64 * g.colonnes / L, ligne_axe = 170 * g.lignes / H;
        const int haut = 20 * g.lignes / H + 1, bas = 320 * g.lignes / H - 1;
        const int gauche = 64 * g.colonnes / L + 1, droite = 560 * g.colonnes / L - 1;
        for (int l = 0; l < g.lignes; ++l) {
            for (int c = 0; c < g.colonnes; ++c) {
                // Here the tolerance goes the other way: the end cells and one neighbour on each
                // side may be lit without being required.
                const bool sur_vertical = l >= haut - 1 && l <= bas + 1 && std::abs(c - colonne_axe) <= 1;
                const bool sur_horizontal = std::abs(l - ligne_axe) <= 1 && c >= gauche - 2 && c <= droite + 2;
                if (!sur_vertical && !sur_horizontal) {
                    EXPECT_FALSE(Allumee(k(l, c))) << "case " << l << "," << c;
                }
            }
        }
        // Chaque ligne du vertical et chaque colonne de l'horizontal a sa case allumée.
        for (int l = haut; l <= bas; ++l) {
            // Being one column off is accepted, so one lit cell among the three is enough.
            bool vu = false;
            for (int c = colonne_axe - 1; c <= colonne_axe + 1; ++c) vu |= Allumee(k(l, c));
            EXPECT_TRUE(vu) << "axe vertical absent de la ligne " << l;
        }
        for (int c = gauche; c <= droite; ++c) {
            bool vu = false;
            for (int l = ligne_axe - 1; l <= ligne_axe + 1; ++l) vu |= Allumee(k(l, c));
            EXPECT_TRUE(vu) << "axe horizontal absent de la colonne " << c;
        }
        // Blanc : le blanc clair en 16 couleurs, le blanc en 8, le RVB exact en direct.
        const std::int32_t blanc = g.couleurs == COULEURS::DIRECTES ? 0xFFFFFF : g.couleurs == COULEURS::SEIZE ? 15 : 7;
        const CASE_IMAGE axe = k((haut + bas) / 2 == ligne_axe ? haut : (haut + bas) / 2, colonne_axe);
        const CASE_IMAGE voisine = k((haut + bas) / 2 == ligne_axe ? haut : (haut + bas) / 2, colonne_axe + 1);
        const CASE_IMAGE allumee = Allumee(axe) ? axe : voisine;
        // White may be the foreground or the background, since the same picture can be drawn with
        // a block or with its inverse.
        EXPECT_TRUE(allumee.avant == blanc || allumee.fond == blanc) << allumee.avant << " " << allumee.fond;
    }
}

// A partial redraw replaces part of a full one on screen, so its cells must be identical or a seam
// would show at the edges of the band.
TEST(ImageSymboles, UneBandeSeuleDonneLesMemesCasesQueLImageEntiere) {
    std::vector<std::uint8_t> cadre = Axes();
    for (int y = 300; y < 360; ++y)
        for (int x = 200; x < 260; ++x) cadre[y * L + x] = 4;  // une brique rouge
    IMAGE_CHAFA image(PROTOCOLE::SYMBOLES, COULEURS::DIRECTES, false);
    image.Dimensionne(67, 25, 8, 16);
    std::vector<CASE_IMAGE> entiere, bande;
    image.Symboles(cadre.data(), {0, 25}, entiere);
    image.Symboles(cadre.data(), {14, 6}, bande);
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 67; ++c) EXPECT_EQ(bande[l * 67 + c], entiere[(14 + l) * 67 + c]) << l << "," << c;
}

TEST(ImagePixels, LeSixelDeLaBandeEstUneSeuleImageDeSesPixels) {
    const std::vector<std::uint8_t> cadre = Axes();
    IMAGE_CHAFA image(PROTOCOLE::SIXEL, COULEURS::DIRECTES, false);
    // 80 x 24 cells of 10 x 20 pixels make the 800 x 480 image expected below.
    image.Dimensionne(80, 24, 10, 20);
    const std::string entiere = image.Octets_image(cadre.data(), {0, 24});
    ASSERT_TRUE(entiere.starts_with("\x1bP")) << entiere.substr(0, 16);
    EXPECT_TRUE(entiere.ends_with("\x1b\\"));
    // The search starts after the first introducer, so finding another would mean the image was
    // split into several.
    EXPECT_EQ(entiere.find("\x1bP", 2), std::string::npos);
    // Largeur et hauteur en pixels dans l'en-tête raster : 800 x 480.
    EXPECT_NE(entiere.find("\"1;1;800;480"), std::string::npos) << entiere.substr(0, 40);
    const std::string bande = image.Octets_image(cadre.data(), {8, 3});
    // Three lines of 20 pixels: the header must announce 60, not the height of the whole image.
    EXPECT_NE(bande.find("\"1;1;800;60"), std::string::npos) << bande.substr(0, 40);
    EXPECT_LT(bande.size(), entiere.size());
}

// Each protocol must open with its own introducer. The size check rules out an output made of a
// header without image data.
TEST(ImagePixels, ChaqueProtocoleAObtenuSesSequencesDeLaBase) {
    struct CAS {
        PROTOCOLE protocole;
        const char* debut;
    };
    const std::vector<std::uint8_t> cadre = Axes();
    for (CAS c : {CAS{PROTOCOLE::SIXEL, "\x1bP"}, CAS{PROTOCOLE::KITTY, "\x1b_G"},
                  CAS{PROTOCOLE::ITERM2, "\x1b]1337;File="}}) {
        IMAGE_CHAFA image(c.protocole, COULEURS::DIRECTES, false);
        image.Dimensionne(40, 15, 8, 16);
        const std::string s = image.Octets_image(cadre.data(), {0, 15});
        EXPECT_TRUE(s.starts_with(c.debut)) << static_cast<int>(c.protocole) << " : " << s.substr(0, 24);
        EXPECT_GT(s.size(), 100u);
    }
}

// Expected values are columns, lines, first line and first column. For 80 x 25 cells of 8 x 16,
// the height is 400 pixels, a 4:3 width is 533, which rounds to 67 columns, and (80 - 67) / 2
// leaves 6 on the left. When the width is the limit, as with 80 x 60, the spare lines are shared
// the same way: (60 - 30) / 2 = 15.
TEST(PlaceImage, QuatreTiersCentreeDansLeTerminal) {
    struct CAS {
        int colonnes, lignes, largeur, hauteur;
        PLACE_IMAGE attendu;
    };
    const CAS cas[] = {
        {80, 25, 8, 16, {67, 25, 0, 6}},     // le terminal minimal : toute la hauteur
        {200, 50, 8, 16, {133, 50, 0, 33}},  // plus grand : plus fin, toujours centré
        {80, 60, 8, 16, {80, 30, 15, 0}},    // haut et étroit : toute la largeur
        {80, 24, 10, 20, {64, 24, 0, 8}},    // cases sixel de xterm
        {100, 40, 6, 13, {100, 35, 2, 0}},
    };
    for (const CAS& c : cas) {
        PLACE_IMAGE p = Place_image(c.colonnes, c.lignes, c.largeur, c.hauteur);
        EXPECT_EQ(p, c.attendu) << c.colonnes << "x" << c.lignes << " : " << p.colonnes << "x" << p.lignes << " en "
                                << p.ligne0 << "," << p.colonne0;
    }
}

// Le rendu de l'image entière une première fois, puis ce qui part ensuite.
class GRAPHIQUE_SYMBOLES : public ::testing::Test {
protected:
    // Consumes the first full image, so that each test sees only what a later change sends.
    // Attributes are reset before the clear because some terminals erase with the current
    // background.
    void SetUp() override {
        graphique.Dimensionne(80, 25, 8, 16);
        std::string premiere;
        graphique.Dessine(cadre.data(), premiere);
        ASSERT_TRUE(premiere.starts_with("\x1b[0m\x1b[2J"));
        ASSERT_GT(premiere.size(), 200u);
    }
    // Starts from an empty string each time, so the result holds the output of this one draw.
    std::string Dessine() {
        std::string s;
        graphique.Dessine(cadre.data(), s);
        return s;
    }
    // The tests change pixels here between two draws; the fixture is rebuilt for each test.
    std::vector<std::uint8_t> cadre = Axes();
    GRAPHIQUE_TERMINAL graphique{PROTOCOLE::SYMBOLES, COULEURS::SEIZE, false};
};

// Drawn twice, because a draw that sends nothing must also leave the remembered screen intact.
TEST_F(GRAPHIQUE_SYMBOLES, UnCadreInchangeNEnvoieRien) {
    EXPECT_EQ(Dessine(), "");
    EXPECT_EQ(Dessine(), "");
}

TEST_F(GRAPHIQUE_SYMBOLES, SeulesLesCasesChangeesPartent) {
    // Un pavé de 16 pixels au milieu du bas de l'image : quelques cases seulement.
    for (int y = 400; y < 416; ++y)
        for (int x = 320; x < 336; ++x) cadre[y * L + x] = 14;
    const std::string s = Dessine();
    ASSERT_FALSE(s.empty());
    // A clear would mean that the whole image was repainted for a small change.
    EXPECT_EQ(s.find("\x1b[2J"), std::string::npos);
    EXPECT_LT(s.size(), 120u) << s;
    // La case de (400, 320) : ligne 400*25/480 = 20, colonne 6 + 320*67/640 = 39.
    EXPECT_NE(s.find("\x1b[21;40H"), std::string::npos) << s;
    EXPECT_NE(s.find("93"), std::string::npos) << "jaune clair attendu : " << s;
    // Once sent, the new cells become the reference; the same frame again must produce nothing.
    EXPECT_EQ(Dessine(), "");
}

TEST_F(GRAPHIQUE_SYMBOLES, DeuxChangementsEloignesFontDeuxBandesEtroites) {
    // La balle en haut, la raquette en bas : rien entre les deux n'est retraité ni envoyé.
    for (int y = 40; y < 48; ++y)
        for (int x = 320; x < 328; ++x) cadre[y * L + x] = 10;
    for (int y = 420; y < 430; ++y)
        for (int x = 100; x < 160; ++x) cadre[y * L + x] = 4;
    const std::string s = Dessine();
    // Lignes de cases 40*25/480 = 2 et 420*25/480 = 21 (terminal : 3 et 22).
    EXPECT_NE(s.find("\x1b[3;"), std::string::npos) << s;
    EXPECT_NE(s.find("\x1b[22;"), std::string::npos) << s;
    for (int ligne = 6; ligne <= 19; ++ligne)
        EXPECT_EQ(s.find("\x1b[" + std::to_string(ligne) + ";"), std::string::npos) << "ligne " << ligne << " : " << s;
    EXPECT_EQ(Dessine(), "");
}

TEST(GraphiqueSixel, UneBandeChangeeEstUneImageDeSixLignesEntieres) {
    // Des cases de 13 pixels : une bande d'une ligne ferait 13 lignes de pixels, que chafa
    // tronquerait à 12 ; elle grandit jusqu'à un multiple de six.
    std::vector<std::uint8_t> cadre = Axes();
    GRAPHIQUE_TERMINAL g(PROTOCOLE::SIXEL, COULEURS::DIRECTES, false);
    g.Dimensionne(100, 40, 6, 13);
    std::string s;
    g.Dessine(cadre.data(), s);
    // Six pixels on a single row of pixels, the smallest kind of change: it falls on one line of
    // cells, 240 * 35 / 480 = 17.
    for (int x = 300; x < 306; ++x) cadre[240 * L + x] = 14;
    s.clear();
    g.Dessine(cadre.data(), s);
    // The second search starts just after the first introducer and must fail.
    ASSERT_EQ(s.find("\x1bP", s.find("\x1bP") + 2), std::string::npos) << "une seule image attendue";
    const std::size_t entete = s.find("\"1;1;");
    ASSERT_NE(entete, std::string::npos) << s.substr(0, 60);
    int largeur = 0, hauteur = 0;
    // Both numbers have to be read, or the checks below would run on zeros.
    ASSERT_EQ(std::sscanf(s.c_str() + entete, "\"1;1;%d;%d", &largeur, &hauteur), 2);
    EXPECT_EQ(largeur, 600);
    // A sixel row is six pixels high. With lines of 13 pixels, whole lines first reach a multiple
    // of six at 6 lines, or 78 pixels, which fits the bounds below.
    EXPECT_EQ(hauteur % 6, 0);
    EXPECT_GE(hauteur, 3 * 13);  // la ligne changée et ses voisines
    // Under ten lines, so the band has not grown to the full image of 35 lines.
    EXPECT_LT(hauteur, 13 * 10);
    s.clear();
    g.Dessine(cadre.data(), s);
    EXPECT_EQ(s, "");
}

// After a new size the cells already sent no longer match the screen, so the next draw must clear
// and send everything even though the frame is unchanged.
TEST_F(GRAPHIQUE_SYMBOLES, RedimensionnerRedessineTout) {
    graphique.Dimensionne(120, 40, 8, 16);
    const std::string s = Dessine();
    EXPECT_TRUE(s.starts_with("\x1b[0m\x1b[2J"));
    EXPECT_GT(s.size(), 200u);
}

TEST(RenduImage, CouleursAnsiEtDirectesNeSeRepetentPas) {
    RENDU_IMAGE seize(COULEURS::SEIZE), directes(COULEURS::DIRECTES);
    const std::vector<CASE_IMAGE> cases = {{U'▀', 15, 1}, {U'▀', 15, 1}, {U' ', 12, 0}};
    std::string s;
    seize.Place(3, 1, 2, 5);
    seize.Dessine(cases, {0, 1}, s);
    // L'espace ne montre que son fond : l'encre n'a pas à changer pour elle.
    EXPECT_EQ(s, "\x1b[3;6H\x1b[97;41m▀▀\x1b[40m ");
    s.clear();
    directes.Place(3, 1, 0, 0);
    const std::vector<CASE_IMAGE> jaunes = {{U'▄', 0xFFFF55, 0x0000AA}, {U'▄', 0xFFFF55, 0x0000AA}, {U'▄', 0xFFFF55, 0}};
    directes.Dessine(jaunes, {0, 1}, s);
    EXPECT_EQ(s, "\x1b[1;1H\x1b[38;2;255;255;85;48;2;0;0;170m▄▄\x1b[48;2;0;0;0m▄");
    // Plus loin sur la même ligne : un saut court ; à la ligne suivante, retour, saut de
    // ligne et saut court s'ils sont plus courts que l'adresse.
    RENDU_IMAGE r(COULEURS::SEIZE);
    r.Place(8, 2, 0, 0);
    std::vector<CASE_IMAGE> deux_lignes(16);
    s.clear();
    r.Dessine(deux_lignes, {0, 2}, s);
    deux_lignes[5] = deux_lignes[7] = deux_lignes[9] = {U'█', 11, 0};  // jaune clair en ANSI
    s.clear();
    r.Dessine(deux_lignes, {0, 2}, s);
    EXPECT_EQ(s, "\x1b[1;6H\x1b[93m█\x1b[C█\r\n\x1b[C█");
    // À la ligne suivante loin du bord, l'adresse n'est pas plus longue : l'adresse ; au
    // début de la suivante, retour et saut de ligne seuls ; deux lignes plus bas, l'adresse.
    RENDU_IMAGE loin(COULEURS::SEIZE);
    loin.Place(40, 4, 0, 0);
    std::vector<CASE_IMAGE> quatre_lignes(160);
    s.clear();
    loin.Dessine(quatre_lignes, {0, 4}, s);
    for (int i : {0, 20, 70, 80, 150}) quatre_lignes[i] = {U'█', 11, 0};
    s.clear();
    loin.Dessine(quatre_lignes, {0, 4}, s);
    EXPECT_EQ(s, "\x1b[1;1H\x1b[93m█\x1b[19C█\x1b[2;31H█\r\n█\x1b[4;31H█");
}

// Replies share the input with the keyboard, so each case gives the raw bytes, what must be left
// for the key decoder, and what was learnt from the replies.
TEST(Sonde, ReponsesRetireesTouchesGardees) {
    struct CAS {
        std::string recu, reste;
        bool attributs, sixel, kitty;
        int largeur, hauteur;
    };
    // Sixel support is the parameter 4 as a whole number in the attributes reply. The size reply
    // gives height before width: "6;20;10t" is a cell 10 wide and 20 high. A kitty reply counts
    // only when it says OK, but a refusal is removed from the input as well.
    const CAS cas[] = {
        {"\x1b[?63;1;2;4;6;9;15;22c", "", true, true, false, 0, 0},  // xterm -ti vt340
        {"\x1b[?1;2c", "", true, false, false, 0, 0},                  // tmux
        {"\x1b[?64;44c", "", true, false, false, 0, 0},                // 44 n'est pas 4
        {"\x1b[6;20;10t\x1b[?62;4c", "", true, true, false, 10, 20},
        {"\x1b_Gi=31;OK\x1b\\\x1b[?62c", "", true, false, true, 0, 0},
        {"\x1b_Gi=31;ENOTSUPPORTED\x1b\\", "", false, false, false, 0, 0},
        // Des touches tapées pendant l'attente : Haut, a, Échap, Ctrl+F5.
        {"\x1b[Aa\x1b[?1;2c\x1b\x1b[15;5~", "\x1b[Aa\x1b\x1b[15;5~", true, false, false, 0, 0},
        // Réponse coupée : elle attend sa suite.
        {"x\x1b[?62;4", "x\x1b[?62;4", false, false, false, 0, 0},
    };
    for (const CAS& c : cas) {
        std::string octets = c.recu;
        REPONSES r;
        // Works in place: the recognised replies disappear from octets and the remaining bytes
        // keep their order.
        Extrait_reponses(octets, r);
        EXPECT_EQ(octets, c.reste);
        EXPECT_EQ(r.attributs, c.attributs);
        EXPECT_EQ(r.sixel, c.sixel);
        EXPECT_EQ(r.kitty, c.kitty);
        EXPECT_EQ(r.largeur_case, c.largeur);
        EXPECT_EQ(r.hauteur_case, c.hauteur);
    }
    // The attributes question comes last, so its reply closes the series; the kitty question is
    // sent only on request.
    EXPECT_TRUE(Questions(false).ends_with("\x1b[c"));
    EXPECT_EQ(Questions(false).find("\x1b_G"), std::string::npos);
    EXPECT_NE(Questions(true).find("\x1b_G"), std::string::npos);
}

// Sixel is chosen on the terminal's reply alone, kitty needs both the announcement and the reply,
// and iTerm2 needs just the announcement. Under tmux the expected result is symbols, even with
// everything announced and confirmed.
TEST(ChoixProtocole, AnnonceParLaBaseEtConfirmeParLeTerminal) {
    struct CAS {
        PROTOCOLES_ANNONCES annonces;
        bool sixel, kitty, tmux;
        PROTOCOLE attendu;
    };
    const CAS cas[] = {
        {{}, false, false, false, PROTOCOLE::SYMBOLES},
        {{}, true, false, false, PROTOCOLE::SIXEL},            // xterm -ti vt340
        {{true, false, false}, false, false, false, PROTOCOLE::SYMBOLES},  // annoncé, pas confirmé
        {{false, true, false}, false, true, false, PROTOCOLE::KITTY},
        {{false, true, false}, false, false, false, PROTOCOLE::SYMBOLES},
        {{false, false, false}, false, true, false, PROTOCOLE::SYMBOLES},  // réponse sans annonce
        {{false, false, true}, false, false, false, PROTOCOLE::ITERM2},
        {{true, true, true}, true, true, true, PROTOCOLE::SYMBOLES},      // sous tmux
    };
    for (const CAS& c : cas) {
        REPONSES r;
        // Set for every case, so these cases do not cover a terminal that left the attributes
        // question unanswered.
        r.attributs = true;
        r.sixel = c.sixel;
        r.kitty = c.kitty;
        EXPECT_EQ(Choix_protocole(c.annonces, r, c.tmux), c.attendu)
            << c.annonces.sixel << c.annonces.kitty << c.annonces.iterm2 << " " << c.sixel << c.kitty << c.tmux;
    }
}

}  // namespace
}  // namespace pc::terminal
