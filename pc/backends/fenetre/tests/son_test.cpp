#include "pc/backends/fenetre/son.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using pc::fenetre::SON;

// Le pilote audio factice de SDL ouvre un périphérique sans carte son.
struct SON_FACTICE : ::testing::Test {
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SON_FACTICE, LePeripheriqueSeFermeApresUnSilenceEtSeRouvreAuSonSuivant) {
    SON son;
    son.Haut_parleur(440, 1000);
    ASSERT_TRUE(son.Ouvert());
    son.Repos(5000000);  // la note joue encore : rien ne se ferme
    EXPECT_TRUE(son.Ouvert());
    son.Haut_parleur(0, 6000000);
    EXPECT_EQ(son.Echeance_repos(), 6000000 + SON::REPOS_US);
    son.Repos(6000000 + SON::REPOS_US - 1);
    EXPECT_TRUE(son.Ouvert());
    son.Repos(6000000 + SON::REPOS_US);
    EXPECT_FALSE(son.Ouvert());
    EXPECT_EQ(son.Echeance_repos(), INT64_MAX);
    son.Bip(9000000);
    EXPECT_TRUE(son.Ouvert());
    // Le bip dure un quart de seconde avant que le silence compte.
    son.Repos(9000000 + SON::REPOS_US);
    EXPECT_TRUE(son.Ouvert());
    son.Repos(9250000 + SON::REPOS_US);
    EXPECT_FALSE(son.Ouvert());
}

}  // namespace
