/*
 * Pins the generator to exact sequences, since a given seed must always replay the same dice, and
 * checks how the clock is packed into a seed.
 */
#include "yams/hasard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> Tirages(std::uint32_t graine, std::uint32_t n, int combien) {
    yams::HASARD h;
    h.Seme(graine);
    std::vector<std::uint32_t> suite;
    for (int k = 0; k < combien; ++k) suite.push_back(h.Tire(n));
    return suite;
}

// Valeurs calculées à part, en arithmétique entière exacte.
TEST(Hasard, SuitesConnuesPourDesGrainesFixes) {
    // From seed 0 the first state is 1, and 1 × 6 div 2^32 gives 0.
    EXPECT_EQ(Tirages(0, 6, 10), (std::vector<std::uint32_t>{0, 0, 5, 1, 1, 4, 1, 0, 2, 2}));
    EXPECT_EQ(Tirages(0x12345678, 6, 10), (std::vector<std::uint32_t>{4, 2, 5, 5, 5, 5, 3, 4, 2, 5}));
    // L'état déborde de 32 bits et le produit par n de 32 bits encore.
    EXPECT_EQ(Tirages(0xFFFFFFFF, 100, 5), (std::vector<std::uint32_t>{96, 20, 51, 13, 87}));
    EXPECT_EQ(Tirages(0x12345678, 1000000, 3), (std::vector<std::uint32_t>{794365, 476558, 850166}));
}

TEST(Hasard, EtatApresLesTiragesEtDes) {
    yams::HASARD h;
    h.Seme(0);
    // The final state depends on the number of draws, not on the range asked for.
    for (int k = 0; k < 10; ++k) h.Tire(6);
    EXPECT_EQ(h.Etat(), 1828254910u);
    h.Seme(0x12345678);
    std::vector<int> des;
    for (int k = 0; k < 5; ++k) des.push_back(h.Tire_de());
    // Same seed as the second sequence above, each draw plus 1: 4 2 5 5 5 becomes 5 3 6 6 6.
    EXPECT_EQ(des, (std::vector<int>{5, 3, 6, 6, 6}));
}

// 13 × 256 + 45 is 0x0D2D, the low half; 27 × 256 + 81 is 0x1B51, the high half.
TEST(Hasard, GraineDeLHeureDuJour) {
    // 13 h 45 min 27 s 81 centièmes.
    EXPECT_EQ(yams::Graine_horaire({13, 45, 27, 81}), 0x1B510D2Du);
    EXPECT_EQ(yams::Graine_horaire({0, 0, 0, 0}), 0u);
    EXPECT_EQ(yams::Graine_horaire({23, 59, 59, 99}), 0x3B63173Bu);
}

}  // namespace
