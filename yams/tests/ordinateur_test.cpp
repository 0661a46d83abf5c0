/*
 * Checks how the computer player picks a box and which dice it throws again, from single decisions
 * up to whole games. Regroupe turns dice into the counts that Insuffisant, Rang_prefere and
 * Des_a_relancer judge; Tour_ordinateur plays a turn and leaves its choice in case_jouee, and
 * Marque then writes the score. Tests that run a turn set p.des and p.decompte together
 * beforehand. In the sheet, 0 is an empty box and -1 a closed one.
 */
#include "yams/ordinateur.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/backends/simule/simule.h"

namespace {

using namespace yams;

struct CAS_INSUFFISANT {
    DES des;
    int rang;
    bool insuffisant;
};

class Insuffisant_ : public testing::TestWithParam<CAS_INSUFFISANT> {};

TEST_P(Insuffisant_, MinimumExigeParRang) {
    const CAS_INSUFFISANT& c = GetParam();
    EXPECT_EQ(Insuffisant(Regroupe(c.des), c.rang), c.insuffisant);
}

// Insuffisant is stricter than scoring: two sixes are too few for SIX, and 1 1 2 3 5 (sum 12) is
// too low for CHANCE, while 3 3 3 5 1 (sum 15) passes. Five equal dice do not count as a FULL.
INSTANTIATE_TEST_SUITE_P(
    Ordinateur, Insuffisant_,
    testing::Values(CAS_INSUFFISANT{{6, 6, 6, 1, 2}, SIX, false}, CAS_INSUFFISANT{{6, 6, 5, 1, 2}, SIX, true},
                    CAS_INSUFFISANT{{6, 6, 6, 1, 2}, AS, true}, CAS_INSUFFISANT{{6, 6, 6, 1, 2}, BRELAN, false},
                    CAS_INSUFFISANT{{6, 6, 6, 1, 2}, CARRE, true}, CAS_INSUFFISANT{{2, 6, 2, 2, 2}, CARRE, false},
                    CAS_INSUFFISANT{{3, 3, 3, 5, 5}, FULL, false}, CAS_INSUFFISANT{{3, 3, 3, 3, 3}, FULL, true},
                    CAS_INSUFFISANT{{1, 2, 3, 4, 6}, MINI, false}, CAS_INSUFFISANT{{1, 2, 3, 4, 6}, MAXI, true},
                    CAS_INSUFFISANT{{2, 3, 4, 5, 6}, MAXI, false}, CAS_INSUFFISANT{{4, 4, 4, 4, 4}, YAM, false},
                    CAS_INSUFFISANT{{4, 4, 4, 4, 1}, YAM, true}, CAS_INSUFFISANT{{1, 1, 2, 3, 5}, CHANCE, true},
                    CAS_INSUFFISANT{{3, 3, 3, 5, 1}, CHANCE, false}));

// Une feuille où seuls les rangs donnés sont vides.
FEUILLE Feuille_ouverte(const std::vector<int>& vides, int joueur = 1) {
    FEUILLE f;
    // Closing comes first so that the rows in vides can be reopened; YAM gets -1 too, and is
    // unavailable unless listed or set later.
    for (int rang = AS; rang <= CHANCE; ++rang) f(rang, joueur) = -1;
    for (int rang : vides) f(rang, joueur) = 0;
    return f;
}

struct CAS_CHOIX {
    DES premier_lancer;
    std::vector<int> vides;
    int rang;
    std::int16_t points;
};

class Choix_anticipe : public testing::TestWithParam<CAS_CHOIX> {};

// Ces premiers lancers sont pris tout de suite, sans relancer.
TEST_P(Choix_anticipe, PrisSansRelancer) {
    const CAS_CHOIX& c = GetParam();
    pc::simule::SIMULE s;
    PARTIE p;
    p.joueur = 1;
    p.feuille = Feuille_ouverte(c.vides);
    p.des = c.premier_lancer;
    p.decompte = Regroupe(p.des);
    p.nb_lancers = 1;
    // Comparing the generator state catches a hidden draw that nb_lancers alone would miss.
    const std::uint32_t etat = p.hasard.Etat();
    Tour_ordinateur(p);
    EXPECT_EQ(p.case_jouee, c.rang);
    EXPECT_EQ(p.nb_lancers, 1);
    EXPECT_EQ(p.hasard.Etat(), etat);
    Marque(p.feuille, p.decompte, p.case_jouee, 1);
    EXPECT_EQ(p.feuille(c.rang, 1), c.points);
}

// The sheets offer rival boxes, and points alone do not decide: 6 6 6 1 2 goes to SIX for 18
// although BRELAN would pay 21.
INSTANTIATE_TEST_SUITE_P(
    Ordinateur, Choix_anticipe,
    testing::Values(CAS_CHOIX{{2, 3, 4, 5, 6}, {MAXI, MINI, CHANCE}, MAXI, 40},
                    CAS_CHOIX{{1, 2, 3, 4, 6}, {MAXI, MINI}, MINI, 30},
                    CAS_CHOIX{{6, 6, 6, 1, 2}, {SIX, BRELAN, CHANCE}, SIX, 18},
                    CAS_CHOIX{{5, 5, 5, 5, 5}, {YAM, CINQ}, YAM, 50},
                    CAS_CHOIX{{3, 3, 3, 5, 5}, {FULL, TROIS, BRELAN}, FULL, 25}));

TEST(Ordinateur, UnYamDePlusDansLaCaseDuYam) {
    pc::simule::SIMULE s;
    PARTIE p;
    p.joueur = 2;
    p.feuille = Feuille_ouverte({AS, SIX}, 2);
    // Replaces the -1 from Feuille_ouverte: a scored Yam box stays playable, and going from 50 to
    // 150 beats 30 in the empty SIX.
    p.feuille(YAM, 2) = 50;
    p.des = {6, 6, 6, 6, 6};
    p.decompte = Regroupe(p.des);
    Tour_ordinateur(p);
    EXPECT_EQ(p.case_jouee, YAM);
    Marque(p.feuille, p.decompte, p.case_jouee, 2);
    EXPECT_EQ(p.feuille(YAM, 2), 150);
}

// True means throw again. Between two pairs the higher face is kept: 1 5 3 5 1 holds the fives at
// indexes 1 and 3.
TEST(Ordinateur, GardeLesDesDeLaFacePrincipale) {
    EXPECT_EQ(Des_a_relancer({4, 4, 2, 2, 6}, Regroupe({4, 4, 2, 2, 6})),
              (std::array<bool, 5>{false, false, true, true, true}));
    EXPECT_EQ(Des_a_relancer({1, 5, 3, 5, 1}, Regroupe({1, 5, 3, 5, 1})),
              (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(Des_a_relancer({2, 2, 2, 2, 2}, Regroupe({2, 2, 2, 2, 2})), (std::array<bool, 5>{}));
}

// Graine 1805 : premier lancer 4 4 2 2 6, puis les trois autres dés donnent 4 1 1.
TEST(Ordinateur, RelanceLesAutresDesPuisChoisitApresLeSecondLancer) {
    pc::simule::SIMULE s;
    PARTIE p;
    p.joueur = 1;
    p.hasard.Seme(1805);
    Premier_lancer(p);
    // Stops here if the seed yields other dice, as the results below depend on this exact
    // sequence.
    ASSERT_EQ(p.des, (DES{4, 4, 2, 2, 6}));
    p.decompte = Regroupe(p.des);
    Tour_ordinateur(p);
    EXPECT_EQ(p.des, (DES{4, 4, 4, 1, 1}));
    EXPECT_EQ(p.nb_lancers, 2);
    EXPECT_EQ(p.case_jouee, FULL);
}

TEST(Ordinateur, ChoixFinalPuisRepli) {
    // Après trois lancers 1 1 2 3 5 : rien n'est atteint, la chance est sacrifiée.
    FEUILLE f = Feuille_ouverte({AS, FULL, CHANCE});
    DECOMPTE d = Regroupe({1, 1, 2, 3, 5});
    // 0 means no box is worth taking: two ones are below the minimum for AS, and a sum of 12 is
    // too low for CHANCE.
    EXPECT_EQ(Rang_prefere(f, d, 1, PREFERENCES.size()), 0);
    EXPECT_EQ(Rang_sacrifie(f, 1), CHANCE);
    // Chance prise, restent l'as et le Yam : l'as est sacrifié et barré.
    f = Feuille_ouverte({AS, YAM});
    d = Regroupe({2, 3, 3, 5, 6});
    EXPECT_EQ(Rang_prefere(f, d, 1, PREFERENCES.size()), 0);
    EXPECT_EQ(Rang_sacrifie(f, 1), AS);
    Marque(f, d, AS, 1);
    EXPECT_EQ(f(AS, 1), -1);
    // Au choix final, le brelan passe avant l'as.
    f = Feuille_ouverte({AS, BRELAN});
    // The last argument limits how much of PREFERENCES is tried: with NB_PREFERES neither open box
    // is found for three ones.
    EXPECT_EQ(Rang_prefere(f, Regroupe({1, 1, 1, 4, 6}), 1, NB_PREFERES), 0);
    EXPECT_EQ(Rang_prefere(f, Regroupe({1, 1, 1, 4, 6}), 1, PREFERENCES.size()), BRELAN);
}

TEST(Ordinateur, OrdreDesSacrifices) {
    constexpr int ordre[] = {CHANCE, AS, DEUX, BRELAN, TROIS, QUATRE, FULL, CARRE, CINQ, SIX, MINI, MAXI, YAM};
    FEUILLE f;
    for (int attendu : ordre) {
        const int rang = Rang_sacrifie(f, 3);
        EXPECT_EQ(rang, attendu);
        f(rang, 3) = -1;
    }
    // Un Yam déjà marqué n'est pas sacrifié : il reste une vraie case vide.
    f = Feuille_ouverte({MAXI});
    f(YAM, 1) = 50;
    EXPECT_EQ(Rang_sacrifie(f, 1), MAXI);
}

// Sur des parties semées, l'ordinateur seul ne lance jamais plus de trois fois et ne
// choisit jamais une case fermée.
TEST(Ordinateur, TroisLancersAuPlusEtToujoursUneCaseOuverte) {
    pc::simule::SIMULE s;
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        PARTIE p;
        p.joueur = 1;
        p.hasard.Seme(graine * 7919u);
        int tours = 0;
        while (!Partie_finie(p.feuille, 1)) {
            Premier_lancer(p);
            p.decompte = Regroupe(p.des);
            Tour_ordinateur(p);
            ASSERT_LE(p.nb_lancers, 3);
            // Must precede Marque, which fills the box and would make it look closed.
            ASSERT_TRUE(Case_libre(p.feuille, p.case_jouee, 1)) << "graine " << graine;
            Marque(p.feuille, p.decompte, p.case_jouee, 1);
            ++tours;
        }
        // Thirteen boxes need at least thirteen turns; a further Yam scores in a filled box and so
        // adds a turn.
        EXPECT_GE(tours, 13);
    }
}

}  // namespace
