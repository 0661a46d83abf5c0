// F4 : le panneau des totaux, sur le pilote simulé.
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

// The defaulted comparison covers all three strings, so a test can check a whole panel in one go.
struct LIGNE_LUE {
    std::string libelle, nombre, total;
    bool operator==(const LIGNE_LUE&) const = default;
};
// Lets GoogleTest print the rows in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& o, const LIGNE_LUE& l) {
    return o << "{" << l.libelle << ", " << l.nombre << ", " << l.total << "}";
}

// Les lignes 8 à 20 du panneau qui portent quelque chose.
std::vector<LIGNE_LUE> Panneau(const SESSION& s) {
    std::vector<LIGNE_LUE> lignes;
    for (int r = 8; r <= 20; ++r) {
        // Blanks are stripped from the label, count and total, so these comparisons do not depend
        // on how the panel aligns them.
        LIGNE_LUE l{Sans_blancs(s.Cases(4, r, 34)), Sans_blancs(s.Cases(40, r, 10)), Sans_blancs(s.Cases(55, r, 12))};
        // A row without a label counts as empty, even if something stands in its other two
        // columns.
        if (!l.libelle.empty()) lignes.push_back(l);
    }
    return lignes;
}

// L'exemple des soldes : (100, @), (50, X), (20, ouverte), (30, @) ; Net 200.00.
class CUMUL : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ouvre_abc({Op("01/01/98", 100, "Report", '@'), Op("02/01/98", 50, "Loyer", 'X'),
                     Op("03/02/98", 20, "", ' '), Op("04/02/98", 30, "Loyer", '@')});
    }
    SESSION s;
};

TEST_F(CUMUL, ParCategorieLesPlusGrosTotauxDabordEtLeTotalVautLeSoldeNet) {
    s.Touche(F(4));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(42, 23, 9), "   200.00");
    // Loyer adds 50 and 30 to reach 80.00, which places it between 100.00 and 20.00. The three
    // totals add up to the 200.00 read from row 23 above.
    const std::vector<LIGNE_LUE> attendu = {{"Report", "1", "100.00"},
                                           {"Loyer", "2", "80.00"},
                                           {"(sans catégorie)", "1", "20.00"},
                                           {"Total (Solde Net)", "4", "200.00"}};
    EXPECT_EQ(Panneau(s), attendu);
    EXPECT_EQ(Sans_blancs(s.Cases(4, 7, 20)), "Par catégorie");
    // Three categories fill rows 8 to 10, so the total lands on row 11; 14 is the value of
    // A_JAUNE.
    EXPECT_EQ(s.Attribut(4, 11), 14);  // le total se détache
    EXPECT_EQ(s.Cases(70, 7, 9), " page 1/1");
}

TEST_F(CUMUL, TabDonneLesMoisDuPlusAncienAuPlusRecentPuisRevient) {
    s.Touche(F(4));
    s.Touche(bios::TAB);
    EXPECT_EQ(s.Lance(), -1);
    // January holds 100 and 50, February 20 and 30, so the grand total stays the same in both
    // views.
    const std::vector<LIGNE_LUE> mois = {
        {"janvier 1998", "2", "150.00"}, {"février 1998", "2", "50.00"}, {"Total (Solde Net)", "4", "200.00"}};
    EXPECT_EQ(Panneau(s), mois);
    s.Touche(bios::TAB);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Panneau(s).front().libelle, "Report");
}

TEST_F(CUMUL, EchapOuF4RendentLEcranExactementCommeIlEtait) {
    // Moving up first makes the reference differ from the state at opening, so a panel that merely
    // reset the view would fail the test.
    s.Touche(bios::HAUT);
    EXPECT_EQ(s.Lance(), -1);
    // Text, attributes and cursor are recorded from a session that does not open the panel, to
    // serve as the reference.
    const std::string texte = s.simule->Texte_ecran();
    std::vector<int> attributs;
    for (int l = 1; l <= 25; ++l)
        for (int c = 1; c <= 80; ++c) attributs.push_back(s.Attribut(c, l));
    const int colonne = s.Colonne_curseur(), ligne = s.Ligne_curseur();
    const bool visible = pc::Curseur_visible(pc::Ecran());
    // Each exit key gets its own session with the same operations. Tab comes before the exit, so
    // both views have been shown by the time the screen must be restored.
    for (std::uint16_t sortie : {bios::ECHAP, F(4)}) {
        SESSION t;
        t.Ouvre_abc({Op("01/01/98", 100, "Report", '@'), Op("02/01/98", 50, "Loyer", 'X'),
                     Op("03/02/98", 20, "", ' '), Op("04/02/98", 30, "Loyer", '@')});
        t.Touche(bios::HAUT);
        t.Touche(F(4));
        t.Touche(bios::TAB);
        t.Touche(sortie);
        EXPECT_EQ(t.Lance(), -1);
        EXPECT_EQ(t.simule->Texte_ecran(), texte);
        std::vector<int> apres;
        for (int l = 1; l <= 25; ++l)
            for (int c = 1; c <= 80; ++c) apres.push_back(t.Attribut(c, l));
        EXPECT_EQ(apres, attributs);
        EXPECT_EQ(t.Colonne_curseur(), colonne);
        EXPECT_EQ(t.Ligne_curseur(), ligne);
        EXPECT_EQ(pc::Curseur_visible(pc::Ecran()), visible);
    }
}

TEST(Cumul, PgDnEtPgUpTournentLesPagesEtLeTotalFinitLaDerniere) {
    SESSION s;
    s.Usager_existant("abc", {"Courant"});
    std::vector<comptes::OPERATION> ops;
    for (int j = 1; j <= 20; ++j) {
        // Starting from 101 keeps every label at three digits. The amounts run from 1 to 20, so
        // each total is distinct and the sum is 210.
        const std::string categorie = "C" + std::to_string(100 + j);
        ops.push_back(Op("01/01/98", j, categorie.c_str()));
    }
    s.Compte_existant("abc.$1", ops);
    s.Entre("abc");
    s.Touche(F(4));
    s.Touche(bios::PAGE_BAS);
    EXPECT_EQ(s.Lance(), -1);
    // 20 catégories et le total : 13 en page 1, 8 en page 2, la plus petite juste avant le total.
    auto page2 = Panneau(s);
    ASSERT_EQ(page2.size(), 8u);
    // Page 1 takes C120 down to C108, which leaves C107 to C101 at positions 0 to 6 and the total
    // at 7.
    EXPECT_EQ(page2[6], (LIGNE_LUE{"C101", "1", "1.00"}));
    EXPECT_EQ(page2[7], (LIGNE_LUE{"Total (Solde Net)", "20", "210.00"}));
    EXPECT_EQ(s.Cases(70, 7, 9), " page 2/2");
    // This press comes on the last page and must have no effect: if it counted as a third page, a
    // single page up would not return to C120.
    s.Touche(bios::PAGE_BAS);
    s.Touche(bios::PAGE_HAUT);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Panneau(s).front(), (LIGNE_LUE{"C120", "1", "20.00"}));
}

}  // namespace

namespace {

// Un registre vide (fichier de 0 octet) : F4 n'a que son total, F5 ne trouve rien.
TEST(RegistreVide, F4EtF5SansOperation) {
    auto s = std::make_unique<SESSION>();
    s->Ouvre_abc({});
    s->Touche(F(4));
    EXPECT_EQ(s->Lance(), -1);
    // The total row is present even with nothing to add up, and counts 0 operations.
    EXPECT_EQ(Panneau(*s), (std::vector<LIGNE_LUE>{{"Total (Solde Net)", "0", "0.00"}}));
    s->Touche(bios::ECHAP);
    s->Touche(F(5));
    s->Entre("x");
    EXPECT_EQ(s->Lance(), -1);
    // The count covers the whole session, so the single beep belongs to the failed search and F4
    // must have stayed silent.
    EXPECT_EQ(s->simule->sonneries, 1);
    // With no operations the current number is 0, not 1.
    EXPECT_EQ(s->Cases(70, 25, 9), "  0 /   0");
}

}  // namespace
