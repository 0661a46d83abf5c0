/*
 * Checks how scan codes become one-byte key codes. One test calls Code_touche on sample codes and
 * then counts the mapped ones; the other queues BIOS words in the simulated keyboard and reads
 * them back through Lit_touche, so it covers the zero prefix as well as the mapping.
 */
#include <gtest/gtest.h>

#include "ecran/ecran.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/touches_bios.h"

namespace {

TEST(Touches, CodesDesTouchesEtendues) {
    struct CAS { int balayage, code; };
    const CAS cas[] = {
        {15, 134}, {16, 143}, {17, 155}, {25, 163}, {30, 164}, {39, 173}, {44, 174}, {49, 179},
        {59, 180}, {68, 189}, {133, 190}, {134, 191}, {71, 192}, {79, 193}, {72, 194}, {80, 195},
        {75, 196}, {77, 197}, {73, 198}, {81, 199}, {82, 200}, {83, 201}, {84, 202}, {94, 203},
        {104, 204}, {85, 205}, {113, 231}, {93, 229}, {103, 230}, {135, 232}, {137, 233}, {139, 234},
        {136, 235}, {138, 236}, {140, 237}, {114, 238}, {115, 239}, {116, 240}, {117, 241},
        {119, 242}, {118, 243}, {132, 244}, {120, 245}, {129, 254},
        // Non listés.
        {141, 0}, {145, 0}, {130, 0}, {131, 0}, {1, 0}, {14, 0}, {0, 0}, {255, 0},
    };
    for (CAS c : cas) EXPECT_EQ(ecran::Code_touche(c.balayage), c.code) << "balayage " << c.balayage;
    // The sweep catches a range that grows or shrinks between the sampled codes: 84 to 113 gives
    // 30, 135 to 140 gives 6 and the range table gives 66, hence 102.
    int mappes = 0;
    for (int b = 0; b < 256; ++b) mappes += ecran::Code_touche(b) != 0;
    EXPECT_EQ(mappes, 102);
}

TEST(Touches, LitToucheParLeClavierBios) {
    pc::simule::SIMULE s;
    namespace b = pc::bios;
    const std::uint16_t mots[] = {b::Fonction(1), b::Fonction(1, 1), b::Fonction(12, 3), b::CTRL_GAUCHE,
                                  b::Alt_lettre('a'), b::Alt_chiffre(0), b::ENTREE, b::Caractere(130),
                                  b::Caractere(155)};
    const int attendus[] = {180, 202, 237, 239, 143, 254, 13, 130, 155};
    // Everything is queued before the first read, so consuming one byte too many or too few shifts
    // the results that follow.
    for (std::uint16_t m : mots) s.Touche(m);
    for (int attendu : attendus) EXPECT_EQ(ecran::Lit_touche(), attendu);
}

}  // namespace
