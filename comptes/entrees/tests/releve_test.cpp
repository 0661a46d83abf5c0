// Ce que disent les fichiers des banques : montants, dates, encodages, libellés ; et
// l'appariement d'un relevé au registre.
#include <gtest/gtest.h>

#include "comptes/entrees/appariement.h"
#include "comptes/entrees/textes_banque.h"
#include "comptes/tests/session.h"
#include "pc/cp437.h"

namespace {

using namespace comptes;

// A comma is a decimal sign when no point follows it, so « 12,345 » is refused for its three
// decimals, while « 1.234 », a lone point before three digits, reads as 1234 units. « 12.34.567,00
// » fails because its middle group has two digits.
TEST(Releve, LesMontantsALaFrancaiseSeLisentAuCentime) {
    struct CAS {
        const char* texte;
        std::optional<std::int64_t> centimes;
    } cas[] = {{"1 234,56", 123456},    {"1.234,56", 123456},  {"1\u00A0234,56", 123456}, {"1\u202F234,56", 123456},
               {"-12.50", -1250},       {"12,50-", -1250},     {"+3 €", 300},             {"3,5", 350},
               {"1,234.56", 123456},    {"1.234", 123400},     {"-0,01", -1},             {"12 EUR", 1200},
               {"12,345", std::nullopt}, {"", std::nullopt},   {"abc", std::nullopt},     {"1,2,3,4", std::nullopt}, {"12.34.567,00", std::nullopt},
               {"-", std::nullopt}};
    for (const CAS& c : cas) EXPECT_EQ(Lit_centimes(c.texte), c.centimes) << c.texte;
}

// The pairs around the end of February check the leap year: 29/02 exists in 2028 and not in 2027.
// « 04/01-2027 » is refused for mixing two separators.
TEST(Releve, LesDatesDesBanquesSeLisentAuCalendrier) {
    struct CAS {
        const char* texte;
        int an, mois, jour;  // an 0 : refusée
    } cas[] = {{"04/01/2027", 2027, 1, 4}, {"04/01/27", 2027, 1, 4}, {"2027-01-04", 2027, 1, 4},
               {"04-01-2027", 2027, 1, 4}, {"4/1/2027", 2027, 1, 4}, {"29/02/2028", 2028, 2, 29},
               {"29/02/2027", 0, 0, 0},    {"31/04/2027", 0, 0, 0},  {"2027/13/01", 0, 0, 0},
               {"04/01-2027", 0, 0, 0},    {"Solde", 0, 0, 0},       {"", 0, 0, 0}};
    for (const CAS& c : cas) {
        const auto d = Lit_date(c.texte, 2027);
        // ASSERT leaves the test at the first wrong case, whereas EXPECT would go on to the next.
        ASSERT_EQ(d.has_value(), c.an != 0) << c.texte;
        if (d) {
            EXPECT_TRUE(d->an == c.an && d->mois == c.mois && d->jour == c.jour) << c.texte;
        }
    }
}

TEST(Releve, LesEncodagesDesBanquesDonnentDeLUtf8) {
    EXPECT_EQ(Vers_utf8("\x80 \xC9t\xE9", ENCODAGE::CP1252), "€ Été");
    EXPECT_EQ(Vers_utf8("\xA4 \xBC", ENCODAGE::LATIN9), "€ Œ");
    ENCODAGE reconnu = ENCODAGE::AUTO;
    // The byte order mark settles the encoding as UTF-8 and must not remain in the text.
    EXPECT_EQ(Vers_utf8("\xEF\xBB\xBF" "Été", ENCODAGE::AUTO, &reconnu), "Été");
    EXPECT_EQ(reconnu, ENCODAGE::UTF8);
    // The literal is cut in two because « b » is a hexadecimal digit and would be swallowed by the
    // \xE9 escape. A lone 0xE9 before « b » is not valid UTF-8, hence the fall back to CP1252.
    EXPECT_EQ(Vers_utf8("D\xE9" "bit", ENCODAGE::AUTO, &reconnu), "Débit");
    EXPECT_EQ(reconnu, ENCODAGE::CP1252);
}

// Le libellé devient type, numéro et tiers ; ce que la page 437 n'a pas est translittéré,
// chaque champ coupé à sa largeur.
TEST(Releve, UnLibelleDeBanqueDevientTypeNumeroEtTiers) {
    // The tiers field holds 20 characters: « SEPA ERE NOUVELLE OEUVRES » stops after « OE », Œ
    // having become two letters first. The number field holds 7 and keeps the end, so « 0012345678
    // » gives « 2345678 ». « CBX » has no type, as the known word must stand alone.
    struct CAS {
        const char *libelle, *type, *numero, *tiers;
    } cas[] = {{"CB CARREFOUR 12/03", "CB", "", "CARREFOUR 12/03"},
               {"PRLV SEPA ÈRE NOUVELLE ŒUVRES", "PR", "", "SEPA ERE NOUVELLE OE"},
               {"CHEQUE N 1234567", "CH", "1234567", ""},
               {"CHQ 0012345678", "CH", "2345678", ""},
               {"VIR  SALAIRE\u00A0 €", "VI", "", "SALAIRE EUR"},
               {"CBX", "", "", "CBX"}};
    for (const CAS& c : cas) {
        LIGNE_BANQUE l;
        l.date = {2027, 3, 12};
        l.centimes = -1250;
        Separe_libelle(l, c.libelle);
        const OPERATION op = Vers_operation(l, 'X');
        EXPECT_EQ(op.type.Texte(), c.type) << c.libelle;
        EXPECT_EQ(op.numero.Texte(), c.numero) << c.libelle;
        // The register's text is in code page 437, so the expected UTF-8 payee is converted before
        // comparing.
        EXPECT_EQ(op.tiers.Texte(), pc::Cp437(c.tiers)) << c.libelle;
        EXPECT_EQ(op.date.Texte(), "12/03/27");
        EXPECT_DOUBLE_EQ(op.Montant(), -12.5);
        EXPECT_EQ(op.Marque(), 'X');
    }
}

// A line as the bank would give it; the payee « BANQUE » differs from the « Tapee » of the
// operations below, so the cases match without equal names.
LIGNE_BANQUE L(DATE_COMPLETE d, std::int64_t centimes, const char* numero = "", const char* fitid = "") {
    LIGNE_BANQUE l;
    l.date = d;
    l.centimes = centimes;
    l.numero = numero;
    l.fitid = fitid;
    l.tiers = "BANQUE";
    return l;
}

// An operation as the user would have typed it in the register, unmarked unless the case says
// otherwise.
OPERATION T(const char* date, double montant, const char* numero = "", char marque = ' ') {
    OPERATION op = essais::Op(date, montant, "", marque, "Tapee");
    op.numero.Fixe(numero);
    return op;
}

// Chaque cas : le registre (après le report), le relevé, puis ce qui est coché, ajouté,
// déjà là, et les marques du registre qui en sort (report exclu), dans l'ordre des dates.
TEST(Releve, LAppariementCocheCeQuiEstTapeEtAjouteLeReste) {
    // The cases fix the window around the bank's date: an operation typed up to 4 days before or 2
    // days after is matched, 5 before or 3 after is not. Equal cheque numbers match even 30 days
    // apart, and different numbers prevent a match on the same day and amount. An operation serves
    // once: two coffees on the statement against one typed give one ticked and one added.
    struct CAS {
        const char* nom;
        std::vector<OPERATION> tapees;
        std::vector<LIGNE_BANQUE> lignes;
        int cochees, ajoutees, deja_la;
        std::string marques;  // X cochée par le relevé ou ajoutée, espace laissée
        // The default value lets the cases that do not deal with identifiers leave this field out.
        std::set<std::string> fitid_vus = {};
    } cas[] = {
        {"même jour, même montant", {T("10/01/27", -12.5)}, {L({2027, 1, 10}, -1250)}, 1, 0, 0, "X"},
        {"tapée 4 jours avant", {T("06/01/27", -12.5)}, {L({2027, 1, 10}, -1250)}, 1, 0, 0, "X"},
        {"tapée 5 jours avant", {T("05/01/27", -12.5)}, {L({2027, 1, 10}, -1250)}, 0, 1, 0, " X"},
        {"tapée 2 jours après", {T("12/01/27", -12.5)}, {L({2027, 1, 10}, -1250)}, 1, 0, 0, "X"},
        {"tapée 3 jours après", {T("13/01/27", -12.5)}, {L({2027, 1, 10}, -1250)}, 0, 1, 0, "X "},
        {"autre montant", {T("10/01/27", -12.51)}, {L({2027, 1, 10}, -1250)}, 0, 1, 0, " X"},
        {"chèque encaissé 30 jours après", {T("01/01/27", -80, "1234567")}, {L({2027, 1, 31}, -8000, "1234567")},
         1, 0, 0, "X"},
        {"autre numéro de chèque", {T("10/01/27", -80, "1234567")}, {L({2027, 1, 10}, -8000, "1234568")}, 0, 1, 0,
         " X"},
        {"deux cafés au relevé, un tapé", {T("10/01/27", -2.5)}, {L({2027, 1, 10}, -250), L({2027, 1, 10}, -250)},
         1, 1, 0, "XX"},
        {"deux cafés au relevé, aucun tapé", {}, {L({2027, 1, 10}, -250), L({2027, 1, 10}, -250)}, 0, 2, 0, "XX"},
        {"déjà cochée (relevé importé deux fois)", {T("10/01/27", -2.5, "", 'X'), T("10/01/27", -2.5, "", '@')},
         {L({2027, 1, 10}, -250), L({2027, 1, 10}, -250)}, 0, 0, 2, "X@"},
        {"FITID déjà importé", {}, {L({2027, 1, 10}, -250, "", "F1"), L({2027, 1, 11}, -250, "", "F2")}, 0, 1, 1,
         "X", {"F1"}},
        {"la plus proche des deux", {T("07/01/27", -5), T("09/01/27", -5)}, {L({2027, 1, 10}, -500)}, 1, 0, 0, " X"},
    };
    for (const CAS& c : cas) {
        // A carried-forward balance heads the register in each case; the loop over the marks
        // therefore starts at 1.
        std::vector<OPERATION> registre = {essais::Op("01/12/26", 100, "Report", '@')};
        registre.insert(registre.end(), c.tapees.begin(), c.tapees.end());
        const APPARIEMENT a = Apparie(registre, c.lignes, c.fitid_vus, 2027);
        EXPECT_EQ(a.cochees, c.cochees) << c.nom;
        EXPECT_EQ(a.ajoutees, c.ajoutees) << c.nom;
        EXPECT_EQ(a.deja_la, c.deja_la) << c.nom;
        // One character per operation, in register order: « " X" » means that the typed operation,
        // still unmarked, comes before the added one.
        std::string marques;
        for (std::size_t i = 1; i < a.operations.size(); ++i) marques += a.operations[i].Marque();
        EXPECT_EQ(marques, c.marques) << c.nom;
        EXPECT_EQ(a.operations[0].Montant(), 100) << c.nom << " : le report reste en tête";
    }
}

// Les ajouts vont où Ins les mettrait en suivant les dates : après la dernière opération
// qui n'est pas plus tardive ; deux du même jour gardent l'ordre du relevé.
TEST(Releve, LesAjoutsSeRangentALeurDate) {
    // The balance is dated 01/12/26 on purpose, later than one of the lines below, to check that
    // nothing goes ahead of it.
    const std::vector<OPERATION> registre = {essais::Op("01/12/26", 100, "Report", '@'), T("05/01/27", -1),
                                             T("20/01/27", -2)};
    // Given out of date order, so that the ranking has work to do.
    std::vector<LIGNE_BANQUE> lignes = {L({2027, 1, 25}, -300), L({2027, 1, 10}, -400), L({2027, 1, 10}, -500),
                                        L({2026, 11, 30}, -600)};
    const APPARIEMENT a = Apparie(registre, lignes, {}, 2027);
    std::vector<double> montants;
    for (const OPERATION& op : a.operations) montants.push_back(op.Montant());
    // -6, of 30/11/26, stays behind the balance despite its earlier date. -4 and -5, both of
    // 10/01, follow the operation of 05/01 in statement order, and -3, of 25/01, comes last.
    EXPECT_EQ(montants, (std::vector<double>{100, -6, -1, -4, -5, -2, -3}));
}

}  // namespace
