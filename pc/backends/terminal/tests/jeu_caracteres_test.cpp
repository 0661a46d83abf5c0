#include "pc/backends/terminal/jeu_caracteres.h"

#include <gtest/gtest.h>

namespace pc::terminal {
namespace {

// Chaque octet 437 dans le jeu de la langue : lui-même s'il l'a, sinon le plus proche, jamais
// un octet qui n'en serait pas (ni commande, ni UTF-8 dans un jeu qui ne l'est pas).
TEST(JEU_CARACTERES, LePlusProcheLaOuLeJeuNALePasLeCaractere) {
    struct CAS {
        std::uint8_t caractere;
        const char *ascii, *latin1, *utf8;
    } const CAS_437[] = {
        {'A', "A", "A", "A"},         {0x82, "e", "\xE9", "é"},      {0x87, "c", "\xE7", "ç"},
        {0xC4, "-", "-", "─"},        {0xB3, "|", "|", "│"},         {0xCD, "=", "=", "═"},
        {0xC5, "+", "+", "┼"},        {0xC9, "+", "+", "╔"},         {0xDB, "#", "#", "█"},
        {0xB0, "#", "#", "░"},        {0xF8, "?", "\xB0", "°"},
    };
    for (const char* jeu : {"ANSI_X3.4-1968", "ISO-8859-1", "UTF-8"}) {
        Choisit_jeu(jeu);
        const std::string j = jeu;
        EXPECT_EQ(Jeu_utf8(), j == "UTF-8");
        for (const CAS& c : CAS_437)
            EXPECT_EQ(Glyphe_terminal(c.caractere), j == "UTF-8" ? c.utf8 : j == "ISO-8859-1" ? c.latin1 : c.ascii)
                << jeu << " " << int(c.caractere);
        for (int c = 1; c < 256; ++c) {
            const std::string& g = Glyphe_terminal(static_cast<std::uint8_t>(c));
            ASSERT_FALSE(g.empty()) << jeu << " " << c;
            if (j == "UTF-8") continue;
            ASSERT_EQ(g.size(), 1u) << jeu << " " << c;
            const auto o = static_cast<unsigned char>(g[0]);
            EXPECT_TRUE(o >= 0x20 && o != 0x7F && (j != "ANSI_X3.4-1968" || o < 0x80)) << jeu << " " << c << " : " << int(o);
        }
    }
}

}  // namespace
}  // namespace pc::terminal
