#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "pc/texte/dessins_police.h"
#include "pc/texte/police_8x16.h"
#include "pc/texte/police_8x8.h"

namespace {

// Les deux polices du programme, vues de même : une ligne par octet.
struct POLICE {
    int hauteur, milieu;
    std::vector<std::uint8_t> (*glyphe)(int);
};
const POLICE POLICES[] = {
    {8, 3, [](int c) { const auto& g = pc::Glyphe_8x8(static_cast<std::uint8_t>(c)); return std::vector<std::uint8_t>(g.begin(), g.end()); }},
    {16, 7, [](int c) { const std::uint8_t* g = pc::Glyphe_8x16(static_cast<std::uint8_t>(c)); return std::vector<std::uint8_t>(g, g + 16); }},
};

bool Colonne(const std::vector<std::uint8_t>& g, int ligne, int colonne) { return g[ligne] & (0x80 >> colonne); }

// Deux filets côte à côte (ou l'un sur l'autre) se rejoignent : la colonne de droite du
// premier a les mêmes points que la colonne de gauche du second, quand la branche qui les
// relie a la même sorte des deux côtés. Un trait qui n'irait pas au bord, ou décalé d'une
// ligne d'une case à l'autre, se verrait en trou dans un cadre.
TEST(Police, LesFiletsSeJoignentDUneCaseALAutre) {
    for (const POLICE& p : POLICES) {
        for (int a = 0; a < 40; ++a)
            for (int b = 0; b < 40; ++b) {
                const char* fa = pc::dessins::FILETS[a];
                const char* fb = pc::dessins::FILETS[b];
                auto ga = p.glyphe(0xB3 + a), gb = p.glyphe(0xB3 + b);
                if (fa[3] == fb[2]) {
                    for (int l = 0; l < p.hauteur; ++l)
                        EXPECT_EQ(Colonne(ga, l, 7), Colonne(gb, l, 0)) << p.hauteur << " " << std::hex << 0xB3 + a << " puis " << 0xB3 + b;
                }
                if (fa[1] == fb[0]) {
                    EXPECT_EQ(ga[p.hauteur - 1], gb[0]) << p.hauteur << " " << std::hex << 0xB3 + a << " sur " << 0xB3 + b;
                }
            }
        // Sans branche, le bord de la case reste éteint : ─ ne touche ni le haut ni le bas.
        EXPECT_EQ(p.glyphe(0xC4)[0], 0);
        EXPECT_EQ(p.glyphe(0xC4)[p.hauteur - 1], 0);
        EXPECT_EQ(p.glyphe(0xC4)[p.milieu], 0xFF);
        for (int l = 0; l < p.hauteur; ++l) EXPECT_EQ(p.glyphe(0xB3)[l], 0x10) << "│ " << p.hauteur;
    }
}

TEST(Police, ToutEstDessineEtLesSignesAsciiSontDistincts) {
    for (const POLICE& p : POLICES) {
        std::set<std::vector<std::uint8_t>> vus;
        for (int c = 0; c < 256; ++c) {
            auto g = p.glyphe(c);
            bool vide = g == std::vector<std::uint8_t>(p.hauteur, 0);
            EXPECT_EQ(vide, c == 0 || c == 0x20 || c == 0xFF) << p.hauteur << " " << c;
            if (c > 0x20 && c < 0x7F) {
                EXPECT_TRUE(vus.insert(g).second) << "dessin en double : " << static_cast<char>(c);
            }
        }
        // ▀ et ▄ partagent la case en deux moitiés qui se complètent.
        for (int l = 0; l < p.hauteur; ++l) EXPECT_EQ(p.glyphe(0xDF)[l] ^ p.glyphe(0xDC)[l], 0xFF) << l;
    }
}

// En 8x16, lettres et chiffres sur les mêmes lignes, le haut et le bas de la case aux
// accents et aux jambages ; une lettre accentuée garde sa lettre intacte.
TEST(Police, En8x16LesAccentsTiennentAuDessusDeLaLettre) {
    const POLICE& p = POLICES[1];
    for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789acemnorsuvwxz")) {
        auto g = p.glyphe(c);
        EXPECT_EQ(g[0] | g[1], 0) << c;
        EXPECT_NE(g[11], 0) << c << " repose sur la ligne 11";
        for (int l = 12; l < 16; ++l) EXPECT_EQ(g[l], 0) << c << " " << l;
    }
    for (char c : std::string("acemnorsuvwxz")) EXPECT_EQ(p.glyphe(c)[4], 0) << c << " : l'œil des minuscules commence en 5";
    for (char c : std::string("gjpqy")) EXPECT_NE(p.glyphe(c)[13] | p.glyphe(c)[14], 0) << c << " descend";
    for (const pc::dessins::COMPOSE& c : pc::dessins::COMPOSES) {
        auto g = p.glyphe(c.code), base = p.glyphe(static_cast<unsigned char>(c.base));
        const bool dessous = c.accent == pc::dessins::CEDILLE;
        int de = dessous ? 0 : pc::dessins::Majuscule(c.base) ? 2 : 5, a = dessous ? 11 : 15;
        for (int l = de; l <= a; ++l) EXPECT_EQ(g[l], base[l]) << std::hex << int(c.code) << " ligne " << l;
        EXPECT_NE(g, base) << std::hex << int(c.code) << " sans accent";
    }
}

}  // namespace
