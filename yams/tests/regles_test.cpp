/*
 * Checks the scoring rules on a sheet indexed by row and player, with players numbered from 1.
 * Regroupe counts the dice, Marque turns those counts into points or -1 in one box, and
 * Calcule_totaux derives the total rows from the boxes. Partie_finie and Gagnant then read the
 * sheet to end the game and name the winner. The tests often write boxes directly, so each rule is
 * tried without playing the steps before it.
 */
#include "yams/regles.h"

#include <gtest/gtest.h>

namespace {

using namespace yams;

// The box value before the call matters for YAM, where the same five equal dice give 50 from 0 but
// 150 from 50.
struct CAS_SCORE {
    DES des;
    int rang;
    std::int16_t avant;
    std::int16_t apres;
};

class Score : public testing::TestWithParam<CAS_SCORE> {};

TEST_P(Score, PointsOuCaseBarree) {
    const CAS_SCORE& c = GetParam();
    FEUILLE f;
    f(c.rang, 2) = c.avant;
    Marque(f, Regroupe(c.des), c.rang, 2);
    EXPECT_EQ(f(c.rang, 2), c.apres);
}

// BRELAN and CARRE add up all five dice (3 5 3 5 3 gives 19), while the upper rows add only their
// own face (three threes give 9). The upper rows have no minimum: two ones score 2, and only a
// missing face bars the box. A hand that is no Yam, played on a YAM box holding 50, replaces it
// with -1.
INSTANTIATE_TEST_SUITE_P(
    Regles, Score,
    testing::Values(
        CAS_SCORE{{3, 3, 3, 5, 5}, FULL, 0, 25}, CAS_SCORE{{3, 5, 3, 5, 3}, BRELAN, 0, 19},
        CAS_SCORE{{3, 3, 3, 5, 5}, TROIS, 0, 9}, CAS_SCORE{{3, 3, 3, 5, 5}, CINQ, 0, 10},
        CAS_SCORE{{3, 3, 3, 5, 5}, CARRE, 0, -1}, CAS_SCORE{{5, 5, 2, 5, 2}, FULL, 0, 25},
        CAS_SCORE{{2, 2, 2, 2, 5}, CARRE, 0, 13}, CAS_SCORE{{2, 2, 2, 2, 5}, FULL, 0, -1},
        CAS_SCORE{{1, 1, 2, 4, 6}, BRELAN, 0, -1},
        // Le Yam : 50 dans une case vide, 100 de plus à chaque Yam suivant.
        CAS_SCORE{{6, 6, 6, 6, 6}, YAM, 0, 50}, CAS_SCORE{{6, 6, 6, 6, 6}, YAM, 50, 150},
        CAS_SCORE{{2, 2, 2, 2, 2}, YAM, 150, 250}, CAS_SCORE{{6, 6, 6, 6, 6}, FULL, 0, -1},
        CAS_SCORE{{6, 6, 6, 6, 6}, CARRE, 0, 30}, CAS_SCORE{{6, 6, 6, 6, 6}, BRELAN, 0, 30},
        CAS_SCORE{{6, 6, 6, 6, 6}, SIX, 0, 30}, CAS_SCORE{{1, 1, 2, 2, 3}, YAM, 50, -1},
        CAS_SCORE{{6, 6, 6, 6, 5}, YAM, 0, -1},
        // Suites : quatre faces qui se suivent, ou cinq.
        CAS_SCORE{{1, 2, 3, 4, 6}, MINI, 0, 30}, CAS_SCORE{{1, 2, 3, 4, 6}, MAXI, 0, -1},
        CAS_SCORE{{6, 5, 4, 3, 2}, MINI, 0, 30}, CAS_SCORE{{6, 5, 4, 3, 2}, MAXI, 0, 40},
        CAS_SCORE{{5, 1, 4, 2, 3}, MAXI, 0, 40}, CAS_SCORE{{3, 6, 4, 5, 6}, MINI, 0, 30},
        CAS_SCORE{{1, 2, 2, 4, 5}, MINI, 0, -1}, CAS_SCORE{{1, 2, 3, 5, 6}, MAXI, 0, -1},
        // Haut de la feuille et chance.
        CAS_SCORE{{1, 1, 2, 2, 3}, QUATRE, 0, -1}, CAS_SCORE{{1, 1, 2, 2, 3}, AS, 0, 2},
        CAS_SCORE{{1, 1, 2, 2, 3}, CHANCE, 0, 9}, CAS_SCORE{{4, 4, 4, 4, 4}, CHANCE, 0, 20}));

// Faces are sorted by how often they occur, then from high to low, with zeros filling the unused
// places. In 4 4 2 2 6 both pairs come before the lone 6, and the 4 before the 2.
TEST(Regroupe, OrdreDesFaces) {
    DECOMPTE d = Regroupe({4, 4, 2, 2, 6});
    EXPECT_EQ(d.faces, (std::array<std::uint8_t, 5>{4, 2, 6, 0, 0}));
    EXPECT_EQ(d.De(4), 2);
    EXPECT_EQ(d.De(6), 1);
    EXPECT_EQ(d.De(1), 0);
    EXPECT_EQ(Regroupe({1, 2, 3, 4, 5}).faces, (std::array<std::uint8_t, 5>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Regroupe({1, 6, 1, 6, 1}).faces, (std::array<std::uint8_t, 5>{1, 6, 0, 0, 0}));
    EXPECT_EQ(Regroupe({3, 3, 3, 3, 3}).faces, (std::array<std::uint8_t, 5>{3, 0, 0, 0, 0}));
    EXPECT_EQ(Regroupe({3, 3, 5, 1, 3}).Somme(), 15);
}

TEST(Regles, CaseLibre) {
    FEUILLE f;
    EXPECT_TRUE(Case_libre(f, YAM, 1));
    f(YAM, 1) = 50;
    EXPECT_TRUE(Case_libre(f, YAM, 1));  // un Yam de plus reste possible
    f(YAM, 1) = -1;
    EXPECT_FALSE(Case_libre(f, YAM, 1));
    EXPECT_TRUE(Case_libre(f, FULL, 1));
    // Outside YAM, points close a box just as -1 does.
    f(FULL, 1) = 25;
    f(CARRE, 1) = -1;
    EXPECT_FALSE(Case_libre(f, FULL, 1));
    EXPECT_FALSE(Case_libre(f, CARRE, 1));
    EXPECT_TRUE(Case_libre(f, FULL, 2));  // la colonne d'un autre joueur
}

FEUILLE Feuille_du_haut(std::array<std::int16_t, 6> haut) {
    FEUILLE f;
    // Subtracting 1 maps AS to haut[0], so the rows AS to SIX must be numbered 1 to 6.
    for (int rang = AS; rang <= SIX; ++rang) f(rang, 1) = haut[rang - 1];
    return f;
}

// The bonus of 35 starts at exactly 63, which gives 98 in all; 62 earns nothing. In the last
// sheet, 12 + 9 above and 150 + 22 below make 193, with each -1 counted as 0.
TEST(Regles, TotauxEtBonusDuHaut) {
    FEUILLE f = Feuille_du_haut({3, 6, 9, 12, 15, 18});
    Calcule_totaux(f, 1);
    EXPECT_EQ(f(TOTAL_DU_HAUT, 1), 63);
    EXPECT_EQ(f(BONUS_DU_HAUT, 1), 35);
    EXPECT_EQ(f(GRAND_TOTAL, 1), 98);

    f = Feuille_du_haut({3, 6, 9, 12, 20, 12});
    Calcule_totaux(f, 1);
    EXPECT_EQ(f(TOTAL_DU_HAUT, 1), 62);
    EXPECT_EQ(f(BONUS_DU_HAUT, 1), 0);

    // Les cases barrées ne retirent rien.
    f = Feuille_du_haut({12, -1, 9, 0, 0, 0});
    f(BRELAN, 1) = -1;
    f(YAM, 1) = 150;
    f(CHANCE, 1) = 22;
    Calcule_totaux(f, 1);
    EXPECT_EQ(f(TOTAL_DU_HAUT, 1), 21);
    EXPECT_EQ(f(TOTAL_DU_BAS, 1), 172);
    EXPECT_EQ(f(GRAND_TOTAL, 1), 193);
}

TEST(Regles, TotauxRecalculesSansCumul) {
    FEUILLE f = Feuille_du_haut({3, 6, 9, 12, 15, 18});
    Calcule_totaux(f, 1);
    // Barring the sixes removes 18 points and takes the upper total from 63 to 45, so the second
    // call must also clear the 35 written by the first.
    f(SIX, 1) = -1;
    Calcule_totaux(f, 1);
    EXPECT_EQ(f(BONUS_DU_HAUT, 1), 0);
    EXPECT_EQ(f(GRAND_TOTAL, 1), 45);
}

TEST(Regles, PartieFinieQuandToutesLesFeuillesSontPleines) {
    FEUILLE f;
    for (int rang = AS; rang <= CHANCE; ++rang) f(rang, 1) = -1;
    // YAM holds 5 here and counts as full, although Case_libre would still accept another Yam
    // there. Only CHANCE keeps player 2 going.
    for (int rang = AS; rang < CHANCE; ++rang) f(rang, 2) = 5;
    EXPECT_FALSE(Partie_finie(f, 2));
    // Partie_finie also records the state of each column it checks: 2 for a full one, 1 for one
    // with an empty box.
    EXPECT_EQ(f(FIN_FEUILLE, 1), 2);
    EXPECT_EQ(f(FIN_FEUILLE, 2), 1);
    f(CHANCE, 2) = 20;
    EXPECT_TRUE(Partie_finie(f, 2));
    EXPECT_EQ(f(FIN_FEUILLE, 2), 2);
    // La colonne d'un joueur absent ne compte pas.
    EXPECT_FALSE(Partie_finie(f, 3));
}

struct CAS_GAGNANT {
    std::array<std::int16_t, 3> totaux;
    int nb_joueurs;
    int gagnant;
};

class Gagnant_ : public testing::TestWithParam<CAS_GAGNANT> {};

TEST_P(Gagnant_, PlusGrandTotalPremierAEgalite) {
    const CAS_GAGNANT& c = GetParam();
    FEUILLE f;
    // The totals are set by hand, without Calcule_totaux, so the result rests on the GRAND_TOTAL
    // row. With 10, 20, 300 and two players, the 300 is ignored and player 2 wins.
    for (int j = 1; j <= 3; ++j) f(GRAND_TOTAL, j) = c.totaux[j - 1];
    EXPECT_EQ(Gagnant(f, c.nb_joueurs), c.gagnant);
}

// Quand personne n'a plus de 0, tous sont à égalité : le premier joueur est nommé.
INSTANTIATE_TEST_SUITE_P(Regles, Gagnant_,
                         testing::Values(CAS_GAGNANT{{100, 150, 150}, 3, 2}, CAS_GAGNANT{{150, 150, 100}, 3, 1},
                                         CAS_GAGNANT{{0, 5, 0}, 3, 2}, CAS_GAGNANT{{7, 0, 0}, 1, 1},
                                         CAS_GAGNANT{{0, 0, 0}, 3, 1}, CAS_GAGNANT{{10, 20, 300}, 2, 2}));

}  // namespace
