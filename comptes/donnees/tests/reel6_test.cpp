/*
 * Checks the conversion between double and the six-byte real in both directions, the text of
 * amounts, and the rounding helpers underneath. Fixed tables pin the exact bytes, the limits and
 * the text, then loops over many values compare the results with the standard library. The random
 * draws have a fixed seed, so a failure can be replayed.
 */
#include "comptes/donnees/reel6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "comptes/donnees/arrondi.h"

namespace {

using comptes::Code_reel6;
using comptes::Decode_reel6;
using comptes::REEL6;
using comptes::Texte_montant;

REEL6 Octets(std::array<std::uint8_t, 6> o) { return REEL6{o}; }

// The first byte is the exponent plus 129, the top bit of the last byte is the sign, and the rest
// is the fraction without its leading 1, low byte first. So 12.5 = 1.5625 × 2^3 gives 0x81 + 3 =
// 0x84, and 0.5625 × 128 = 72 = 0x48 in the last byte.
TEST(Reel6, TableDesValeursEtDeLeursOctets) {
    struct CAS { double valeur; std::array<std::uint8_t, 6> octets; };
    const CAS cas[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {10000.0, {0x8E, 0, 0, 0, 0x40, 0x1C}},
        {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {-10000.0, {0x8E, 0, 0, 0, 0x40, 0x9C}},
        {12.5, {0x84, 0, 0, 0, 0, 0x48}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {std::ldexp(2.0 - std::ldexp(1.0, -39), 126), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},  // la plus grande
        {std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}},                                      // la plus petite
        {-std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0x80}},
    };
    // Exact equality is right here, since each value in the table fits the format without
    // rounding.
    for (const CAS& c : cas) {
        EXPECT_EQ(Code_reel6(c.valeur).octets, c.octets) << c.valeur;
        EXPECT_EQ(Decode_reel6(Octets(c.octets)), c.valeur) << c.valeur;
    }
}

TEST(Reel6, ExposantNulVautZeroQuoiQueDisentLesAutresOctets) {
    for (auto o : {std::array<std::uint8_t, 6>{0, 0, 0, 0, 0, 0}, {0, 0x12, 0x34, 0x56, 0x78, 0x9A},
                   {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}})
        EXPECT_EQ(Decode_reel6(Octets(o)), 0.0);
    const std::array<std::uint8_t, 6> zero{};
    EXPECT_EQ(Code_reel6(0.0).octets, zero);
    // Negative zero loses its sign: a zero is written as six zero bytes.
    EXPECT_EQ(Code_reel6(-0.0).octets, zero);
}

TEST(Reel6, ArrondiAuPlusPresEtBornes) {
    // 0,1 : la fraction tronquée finirait en CC, arrondie elle finit en CD.
    EXPECT_EQ(Code_reel6(0.1).octets, (std::array<std::uint8_t, 6>{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
    // Juste sous 2 : l'arrondi passe à l'exposant suivant.
    EXPECT_EQ(Code_reel6(2.0 - std::ldexp(1.0, -41)).octets, (std::array<std::uint8_t, 6>{0x82, 0, 0, 0, 0, 0}));
    // Beyond the largest value, just under 2^127 (about 1.7e38), the result stays at that limit
    // and keeps its sign.
    EXPECT_EQ(Code_reel6(1e39).octets, (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_EQ(Code_reel6(-1e39).octets, (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Below 2^-128 (about 2.9e-39) the value becomes zero.
    EXPECT_EQ(Code_reel6(1e-40).octets, (std::array<std::uint8_t, 6>{}));
}

TEST(Reel6, ToutMontantADeuxDecimalesRevientAuMemeTexte) {
    // The step shares no factor with 100, so the cents vary from one amount to the next.
    for (long centimes = -9999999; centimes <= 9999999; centimes += 997) {
        const double valeur = static_cast<double>(centimes) / 100.0;
        const double relu = Decode_reel6(Code_reel6(valeur));
        ASSERT_EQ(Texte_montant(relu), Texte_montant(valeur)) << centimes;
        // Forty significant bits rounded to nearest give a relative error of at most 2^-40.
        ASSERT_LE(std::fabs(relu - valeur), std::ldexp(std::fabs(valeur), -40)) << centimes;
    }
}

// Right-aligned on nine characters, wider when the number needs it; a negative amount that rounds
// to zero shows no minus sign.
TEST(Reel6, TexteDUnMontant) {
    struct CAS { double valeur; const char* texte; };
    for (CAS c : {CAS{0.0, "     0.00"}, {12.5, "    12.50"}, {-12.5, "   -12.50"}, {-0.001, "     0.00"},
                  {123456.789, "123456.79"}, {999999.99, "999999.99"}, {1000000.0, "1000000.00"},
                  {-1234567.5, "-1234567.50"}})
        EXPECT_EQ(Texte_montant(c.valeur), c.texte) << c.valeur;
}

// Les arrondis faits sans libm donnent ce que donnent llround et nearbyint, aux moitiés,
// juste à côté d'elles et au hasard ; le codage, ce que donnaient frexp, ldexp et nearbyint.
TEST(Reel6, ArrondisSansLibmCommeLaBibliothequeStandard) {
    // The largest double below 0.5: adding 0.5 and truncating would wrongly give 1.
    const double proches = std::nextafter(0.5, 0.0);
    for (double x : {0.0, 0.5, -0.5, 1.5, 2.5, -2.5, proches, -proches, 1.0 - proches, 12345.675 * 100.0,
                     4503599627370495.5, -4503599627370495.5, 9007199254740993.0, 1e18, -1e18})
        EXPECT_EQ(comptes::Arrondi_entier(x), std::llround(x)) << x;
    std::mt19937_64 hasard(27);
    std::uniform_real_distribution<double> montants(-2e9, 2e9);
    for (int i = 0; i < 20000; ++i) {
        const double x = montants(hasard);
        ASSERT_EQ(comptes::Arrondi_entier(x), std::llround(x)) << x;
        // A 53-bit integer with its top bit set, like the full mantissa of a double.
        const std::uint64_t u = std::uint64_t{1} << 52 | (hasard() & ((std::uint64_t{1} << 52) - 1));
        // Dropping 13 bits leaves 40. The third value has exactly 0x1000, half of 2^13, in its low
        // bits, so it tests the tie that goes to the even neighbour.
        for (std::uint64_t v : {u, u | 0x1000, (u & ~std::uint64_t{0x1FFF}) | 0x1000})
            ASSERT_EQ(comptes::Sans_bits_bas(v, 13), static_cast<std::uint64_t>(std::nearbyint(std::ldexp(double(v), -13))))
                << v;
        // Scales by 2^-60 to 2^59, which keeps the amounts below the format's upper limit.
        const double valeur = std::ldexp(montants(hasard), static_cast<int>(hasard() % 120) - 60);
        int e;
        const double m = std::frexp(std::fabs(valeur), &e);
        const auto mantisse = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(m, 40)));
        const double attendu = std::copysign(std::ldexp(double(mantisse), e - 40), valeur);
        ASSERT_EQ(Decode_reel6(Code_reel6(valeur)), attendu) << valeur;
    }
}

}  // namespace
