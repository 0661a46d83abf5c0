/*
 * Checks how the mark of each operation (blank, X or @) feeds the three balances of row 23 and the
 * flag in column 79. Solde Carte adds up the X amounts, Solde Banque the @ amounts, and Solde Net
 * counts every operation whatever its mark. The marks come from the prepared file, from F3, from
 * F6 or from typing in the last field, and the balances are compared through Verifie_soldes.
 */
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

struct SOLDES_ATTENDUS {
    const char *carte, *net, *banque;
};

// Cells are compared with their blanks, so an expected balance must be right-aligned on nine
// characters, as in "    50.00".
void Verifie_soldes(const SESSION& s, SOLDES_ATTENDUS a, const char* quand) {
    EXPECT_EQ(s.Cases(18, 23, 9), a.carte) << quand;
    EXPECT_EQ(s.Cases(42, 23, 9), a.net) << quand;
    EXPECT_EQ(s.Cases(69, 23, 9), a.banque) << quand;
    EXPECT_EQ(s.Attribut(18, 23), 15) << quand;
}

// (100, @), (50, X), (20, ouverte), (30, @).
class EXEMPLE : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ouvre_abc({Op("01/01/98", 100, "", '@'), Op("02/01/98", 50, "", 'X'),
                     Op("03/01/98", 20, "", ' '), Op("04/01/98", 30, "", '@')});
    }
    // attributs needs at least four values, one per row from 7 to 10, because the index is not
    // checked.
    void Verifie_fanions(std::vector<int> attributs, const char* quand) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Attribut(79, 7 + k), attributs[k]) << quand << ", ligne " << 7 + k;
    }
    SESSION s;
};

TEST_F(EXEMPLE, TroisSoldesEtFanionsDeSuite) {
    EXPECT_EQ(s.Lance(), -1);
    // Carte is the 50 marked X, Banque is 100 + 30, and Net is 100 + 50 + 20 + 30.
    Verifie_soldes(s, {"    50.00", "   200.00", "   130.00"}, "à l'ouverture");
    // The flag runs from the top down to the first open operation: the fourth is marked @ but gets
    // none, as the third is open.
    Verifie_fanions({64, 64, 0, 0}, "à l'ouverture");
}

TEST_F(EXEMPLE, F6RapprocheLesCoches) {
    s.Touche(F(6));
    s.Touche(bios::ENTREE);  // le solde du relevé proposé : Banque plus les coches
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    // The 50 moves from Carte to Banque, 130 + 50 = 180, and Net does not change.
    Verifie_soldes(s, {"     0.00", "   200.00", "   180.00"}, "après F6");
    EXPECT_EQ(s.Cases(78, 8, 1), "@");
    EXPECT_EQ(s.Fichier("abc.$1").substr(75 + 72, 3), "\x02@*");
}

TEST_F(EXEMPLE, CocherLaTroisiemeDonneLeFanionATouteLaSuite) {
    // Goes from the fourth operation to the third, the open one; marking it X raises Carte from 50
    // to 70.
    s.Touche(bios::HAUT);
    s.Touche(F(3));
    EXPECT_EQ(s.Lance(), -1);
    Verifie_soldes(s, {"    70.00", "   200.00", "   130.00"}, "après F3");
    // La ligne courante est redessinée tout de suite, la quatrième quand elle le sera.
    Verifie_fanions({64, 64, 64, 0}, "après F3");
    s.Touche(bios::BAS);
    EXPECT_EQ(s.Lance(), -1);
    Verifie_fanions({64, 64, 64, 64}, "redessinée");
}

TEST(Coche, F3FaitLeTourOuverteCocheeRapprochee) {
    struct CAS {
        int fois;
        const char* marque;
        SOLDES_ATTENDUS soldes;
        int fanion;
    };
    // The single amount of 25 counts in Carte after one press, in Banque after two and in neither
    // after three, while Net keeps it throughout.
    for (CAS c : {CAS{1, "X", {"    25.00", "    25.00", "     0.00"}, 64},
                  {2, "@", {"     0.00", "    25.00", "    25.00"}, 64},
                  {3, " ", {"     0.00", "    25.00", "     0.00"}, 0}}) {
        SESSION s;
        s.Ouvre_abc({Op("01/01/98", 25)});
        for (int k = 1; k <= c.fois; ++k) {
            s.Touche(F(3));
            if (k == 3) s.Tape("o");  // rapprochée : la changer se confirme
        }
        EXPECT_EQ(s.Lance(), -1);
        EXPECT_EQ(s.Cases(78, 7, 1), c.marque) << c.fois;
        Verifie_soldes(s, c.soldes, c.marque);
        EXPECT_EQ(s.Attribut(79, 7), c.fanion) << c.fois;
    }
}

TEST(Coche, LaMarqueSeLitALOctet73QuelleQueSoitLaLongueur) {
    SESSION s;
    comptes::OPERATION op = Op("01/01/98", 40, "", '@');
    // Changes the length byte alone: the @ stays in place and its 40 must still count in Banque.
    op.verif.longueur = 0;
    s.Ouvre_abc({op});
    EXPECT_EQ(s.Lance(), -1);
    Verifie_soldes(s, {"     0.00", "    40.00", "    40.00"}, "marque @ de longueur 0");
}

TEST(Coche, LeChampVfRangeLaMarque) {
    struct CAS {
        const char* tape;
        const char* marque;
    };
    for (CAS c : {CAS{"@", "@"}, {"x", "X"}, {"k", "X"}, {" ", " "}, {"", " "}}) {
        SESSION s;
        s.Ouvre_abc({Op("01/01/98", 40, "", 'X')});
        s.Touche(F(8));
        // Seven Entrées pass the date, amount, type, number, category, third party and notes, and
        // reach the mark.
        s.Touche(bios::ENTREE, 7);
        // Without this, the empty case would just confirm the X already there instead of clearing
        // it.
        s.Touche(bios::SUPPR);  // le champ part de la marque rangée
        s.Entre(c.tape);
        s.Touche(F(10));
        EXPECT_EQ(s.Lance(), 0);
        EXPECT_EQ(s.Cases(78, 7, 1), c.marque) << "tapé « " << c.tape << " »";
        EXPECT_EQ(s.Fichier("abc.$1").substr(72, 2), std::string("\x02") + c.marque) << c.tape;
    }
}

}  // namespace
