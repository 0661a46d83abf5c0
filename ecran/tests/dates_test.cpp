/*
 * Checks how a partly typed date is completed from the simulated clock and whether the result is
 * then accepted as a date. Most cases go through one helper that completes the text in place,
 * compares it, and passes the completed text, not the typed one, to the validity check. A text
 * that cannot be completed comes out empty and therefore invalid, while a complete but impossible
 * date keeps its text. The choice between two and four year digits outlives a single call, so the
 * fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "ecran/ecran.h"
#include "pc/backends/simule/simule.h"

namespace {

using ecran::FORME_DATE;
using ecran::TEXTE;
using pc::simule::SIMULE;

// An empty complete means the typed text is refused and wiped; valide tells whether the completed
// text is a real date.
struct CAS {
    const char* tape;
    const char* complete;
    bool valide;
};

// Aujourd'hui : le 14 juillet 1998.
class Dates : public ::testing::Test {
protected:
    // The clock must be set before any completion, since the missing month and year are taken from
    // it.
    void SetUp() override { s.Fixe_instant({1998, 7, 14, 2, 10LL * 3600 * 1000000}); }
    // The chosen form would otherwise leak into the next test, and some tests below rely on two
    // digits without choosing them.
    void TearDown() override { ecran::Choisit_forme_date(FORME_DATE::ANNEE_2_CHIFFRES); }

    static void Verifie(const CAS& c) {
        TEXTE texte = c.tape;
        ecran::Complete_date(texte);
        EXPECT_EQ(texte, c.complete) << "tapé : " << c.tape;
        EXPECT_EQ(ecran::Date_valide(texte), c.valide) << "tapé : " << c.tape;
    }
    SIMULE s;
};

TEST_F(Dates, AnneeADeuxChiffres) {
    ecran::Choisit_forme_date(FORME_DATE::ANNEE_2_CHIFFRES);
    // "15-3" shows that other separators become "/". "31/4" is completed to 31/04/98 and then
    // rejected because April has 30 days, whereas "15/3/9" is wiped for its one-digit year.
    for (const CAS& c : {CAS{"5", "05/07/98", true}, {"15", "15/07/98", true}, {"15.", "15/07/98", true},
                         {"1.2", "01/02/98", true}, {"5.3", "05/03/98", true}, {"15-3", "15/03/98", true},
                         {"12/5", "12/05/98", true}, {"5/3/97", "05/03/97", true}, {"15/03/97", "15/03/97", true},
                         {"31/02/98", "31/02/98", false}, {"29/02/96", "29/02/96", true},
                         {"29/02/97", "29/02/97", false}, {"01/01/00", "01/01/00", true},
                         {"15/3/9", "", false}, {"15/03/9", "", false}, {"/5", "", false},
                         {"1234/", "", false}, {"151", "", false}, {"", "", false},
                         // Compléments à mi-chemin : un "/" final, le mois seul avec son "/".
                         {"5/", "05/07/98", true}, {"5/3/", "05/03/98", true}, {"31/4", "31/04/98", false},
                         {"15/13", "15/13/98", false}, {"15/3/1997", "", false}})
        Verifie(c);
}

TEST_F(Dates, AnneeAQuatreChiffres) {
    ecran::Choisit_forme_date(FORME_DATE::ANNEE_4_CHIFFRES);
    // A two-digit year is refused here rather than extended: "15/03/65" comes out empty. Year 0000
    // is completed but is not a valid date.
    for (const CAS& c : {CAS{"5", "05/07/1998", true}, {"15/3", "15/03/1998", true}, {"1/1/2000", "01/01/2000", true},
                         {"12/05/1965", "12/05/1965", true}, {"15/03/65", "", false}, {"15/3/65", "", false},
                         {"29/02/1964", "29/02/1964", true}, {"29/02/1965", "29/02/1965", false},
                         {"00/1/1965", "00/01/1965", false}, {"1/1/0000", "01/01/0000", false}, {"", "", false}})
        Verifie(c);
}

// Des chiffres à la place des "/" : la date est refusée et vidée, jamais relue autrement.
TEST_F(Dates, ChiffresALaPlaceDesBarres) {
    for (const CAS& c : {CAS{"15003098", "", false}, {"0101", "", false}, {"01001", "", false},
                         {"15/03098", "", false}, {"15-03-98", "15/03/98", true}})
        Verifie(c);
    // Asked directly, without Complete_date, to show that the check itself wants the "/" in their
    // places even when the length is right.
    EXPECT_FALSE(ecran::Date_valide("15003098"));
    EXPECT_FALSE(ecran::Date_valide("01001/98"));
}

// Date_valide ne lit que la forme choisie : une autre longueur n'est pas une date.
TEST_F(Dates, ValideExigeLaLongueurDeLaForme) {
    EXPECT_TRUE(ecran::Date_valide("05/07/98"));
    EXPECT_FALSE(ecran::Date_valide("05/07/1998"));
    EXPECT_FALSE(ecran::Date_valide("05/07/9"));
    EXPECT_FALSE(ecran::Date_valide("a5/07/98"));
    ecran::Choisit_forme_date(FORME_DATE::ANNEE_4_CHIFFRES);
    EXPECT_TRUE(ecran::Date_valide("05/07/1998"));
    EXPECT_FALSE(ecran::Date_valide("05/07/98"));
    EXPECT_FALSE(ecran::Date_valide("05/07/199"));
}

// L'an 00 à deux chiffres est 2000, bissextile ; avec l'horloge en 2000, la date du jour se complète.
TEST_F(Dates, AnDeuxMille) {
    for (const CAS& c : {CAS{"15/03/00", "15/03/00", true}, {"29/02/00", "29/02/00", true},
                         {"30/02/00", "30/02/00", false}, {"00/03/00", "00/03/00", false}})
        Verifie(c);
    // With the clock in March 2000, "15" takes month 03 and year 00, and "29.2" is valid because
    // 2000 is a leap year.
    s.Fixe_instant({2000, 3, 15, 3, 0});
    for (const CAS& c : {CAS{"15", "15/03/00", true}, {"29.2", "29/02/00", true}, {"31/12", "31/12/00", true}})
        Verifie(c);
}

// Le mois et l'année viennent du calendrier du jour même.
TEST_F(Dates, CompleteAvecLeCalendrierDuJour) {
    // A one-digit month and year prove the zero padding: "9" becomes 09/01/03, then 09/01/2003 in
    // the longer form.
    s.Fixe_instant({2003, 1, 31, 5, 0});
    TEXTE texte = "9";
    ecran::Complete_date(texte);
    EXPECT_EQ(texte, "09/01/03");
    ecran::Choisit_forme_date(FORME_DATE::ANNEE_4_CHIFFRES);
    texte = "9";
    ecran::Complete_date(texte);
    EXPECT_EQ(texte, "09/01/2003");
}

}  // namespace
