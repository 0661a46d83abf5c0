/*
 * Plays scripted keystrokes into the account register and checks that inserting, editing and
 * deleting operations leave the right rows, balances and saved bytes. Keys are queued on a
 * SESSION, then Lance runs them: it returns -1 when they are used up with the register still open,
 * and 0 once F10 has ended the program. A test can therefore stop midway, look at the screen,
 * queue more keys and run on. The file abc.$1 is compared only after that closing F10, either with
 * records built by hand or with the operations the account was opened on.
 */
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

// A row holding no operation keeps its frame bars; only its cells are blank.
const char* const LIGNE_VIDE = "│        │         │  │       │          │                    │             │  │";

// Une opération sur le disque, octet par octet : montant REEL6 puis les textes.
std::string Enregistrement(const std::string& montant, const std::string& date, const std::string& type,
                           const std::string& numero, const std::string& categorie, const std::string& tiers,
                           const std::string& verif) {
    // Builds a text with its length in front: one length byte, then capacite bytes, zeros filling
    // what the text leaves. "123" with capacity 7 gives the byte 3, the three digits and four
    // zeros. The copy is cut at capacite but the length byte is not, so a caller must pass a text
    // that fits.
    auto texte = [](const std::string& t, std::size_t capacite) {
        std::string o(capacite + 1, '\0');
        o[0] = static_cast<char>(t.size());
        t.copy(&o[1], capacite);
        return o;
    };
    // On disk the number comes before the type, the reverse of the parameters and of the order of
    // entry. The sizes add up to 6 + 9 + 8 + 3 + 11 + 21 + 14 + 3 = 75 bytes, the record length
    // behind 9 * 75 in the tests below. The payee is converted before it is measured, so the é of
    // "Marché" counts as one byte.
    return montant + texte(date, 8) + texte(numero, 7) + texte(type, 2) + texte(categorie, 10) +
           texte(pc::Cp437(tiers), 20) + texte("", 13) + texte(verif, 2);
}

// Les huit champs d'une opération, l'un après l'autre. Le montant est vidé d'abord
// (Suppr), comme on le faisait avant que la première touche ne le remplace : ce chemin
// doit rester bon.
void Saisit_operation(SESSION& s, const std::vector<const char*>& champs) {
    for (std::size_t k = 0; k < champs.size(); ++k) {
        // Index 1 is the amount; nine deletions cover its nine columns.
        if (k == 1) s.Touche(bios::SUPPR, 9);
        s.Entre(champs[k]);
    }
}

// The new account starts with a "Report" entry dated 14/07/98, so the confirmed operations land on
// rows 8 to 10. Short dates are completed from that day: "15" becomes 15/07/98 and "1/8" becomes
// 01/08/98.
TEST(Insertion, TroisOperationsConfirmeesEtUneQuatriemeAbandonnee) {
    SESSION s;
    s.Nouvel_usager("abc");
    s.Entre("Courant");
    s.Touche(bios::INSER);
    Saisit_operation(s, {"15", "12.5", "CB", "123", "Courses", "Marché", "", ""});
    Saisit_operation(s, {"16", "100", "", "", "", "", "", "x"});
    Saisit_operation(s, {"1/8", "7.25", "", "", "", "", "", "@"});
    // Échap n'agit qu'une fois la date valide : elle se complète d'abord.
    s.Tape("2");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(8), "│15/07/98│    12.50│CB│    123│Courses   │Marché              │             │  │");
    EXPECT_EQ(s.Ligne(9), "│16/07/98│   100.00│  │       │          │                    │             │X │");
    EXPECT_EQ(s.Ligne(10), "┼01/08/98┼     7.25┼  ┼       ┼          ┼                    ┼             ┼@ ┼");
    EXPECT_EQ(s.Ligne(11), LIGNE_VIDE);
    // The opening entry and the three confirmed operations make four; the abandoned one is not
    // counted.
    EXPECT_EQ(s.Cases(70, 25, 9), "  4 /   4");
    // The X operation alone makes the first balance and the @ one alone the third, while the
    // middle one takes them all: 12.50 + 100.00 + 7.25 = 119.75.
    EXPECT_EQ(s.Cases(18, 23, 9), "   100.00");
    EXPECT_EQ(s.Cases(42, 23, 9), "   119.75");
    EXPECT_EQ(s.Cases(69, 23, 9), "     7.25");

    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    const std::string report = Enregistrement(std::string(6, '\0'), "14/07/98", "", "", "Report", "", "  ");
    // The amounts, 12.50, 100.00 and 7.25, are given as lists of characters because a string built
    // from a literal would stop at the first zero byte. An operation without a mark stores two
    // spaces in verif, not an empty text.
    const std::string attendu =
        report +
        Enregistrement({'\x84', 0, 0, 0, 0, '\x48'}, "15/07/98", "CB", "123", "Courses", "Marché", "  ") +
        Enregistrement({'\x87', 0, 0, 0, 0, '\x48'}, "16/07/98", "", "", "", "", "X ") +
        Enregistrement({'\x83', 0, 0, 0, 0, '\x68'}, "01/08/98", "", "", "", "", "@ ");
    EXPECT_EQ(s.Fichier("abc.$1"), attendu);
}

// Dix opérations, le tiers portant le numéro.
class DIX_OPERATIONS : public ::testing::Test {
protected:
    // All ten carry 12.50, so the net balance starts at 125.00, and only the payee, T1 to T10,
    // tells them apart. The last one is current at opening, on row 16 (7 + 9).
    void SetUp() override {
        for (int k = 1; k <= 10; ++k)
            ops.push_back(Op("01/02/98", 12.5, "Cat", ' ', ("T" + std::to_string(k)).c_str()));
        s.Ouvre_abc(ops);
    }
    std::string Fichier_initial() const { return Octets(ops); }
    std::vector<comptes::OPERATION> ops;
    SESSION s;
};

TEST_F(DIX_OPERATIONS, HautEtBasReprennentLeChampDesVoisines) {
    s.Touche(F(8));
    // Five confirmations pass the date, amount, type, number and category.
    for (int k = 0; k < 5; ++k) s.Touche(bios::ENTREE);
    // Dans le tiers de la dixième : Bas sur la dernière repart de sa valeur, ce qui
    // était tapé perdu ; deux Haut proposent le tiers de la huitième.
    s.Tape("zz");
    s.Touche(bios::BAS);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(43, 16, 20), "T10                 ");
    s.Touche(bios::HAUT, 2);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(43, 16, 20), "T8                  ");
    // Still in the colours of a field being entered: taking a neighbour's value does not confirm
    // it, hence the Enter keys that follow for payee, notes and mark.
    EXPECT_EQ(s.Attribut(43, 16), 0x71);
    s.Touche(bios::ENTREE, 3);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    comptes::OPERATION modifiee = ops[9];
    modifiee.tiers.Fixe("T8");
    // The first nine records must come back byte for byte; only the tenth changes.
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial().substr(0, 9 * 75) + Octets(modifiee));
}

TEST_F(DIX_OPERATIONS, EchapJusquALaDateLaisseLOperationIntacte) {
    s.Touche(F(8));
    s.Touche(bios::ENTREE);
    s.Touche(bios::SUPPR, 9);
    s.Entre("999");
    s.Entre("ZZ");
    s.Touche(bios::ECHAP);  // retour au type : il repart de ce qu'on y a tapé
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(21, 16, 2), "ZZ");
    EXPECT_EQ(s.Cases(11, 16, 9), "   999.00");  // le champ quitté montre la copie
    // From the type, three Escapes go back to the amount, then to the date, then out of the edit,
    // which drops both 999 and ZZ.
    s.Touche(bios::ECHAP, 3);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(16), "┼01/02/98┼    12.50┼  ┼       ┼Cat       ┼T10                 ┼             ┼  ┼");
    EXPECT_EQ(s.Cases(42, 23, 9), "   125.00");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial());
}

// Confirming a field untouched has to give back the very bytes it was shown from, the amount
// included, although it passes through its displayed text.
TEST_F(DIX_OPERATIONS, EntreeSurLesHuitChampsGardeLesValeurs) {
    s.Touche(F(8));
    s.Touche(bios::ENTREE, 8);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial());
}

TEST_F(DIX_OPERATIONS, SuppressionAvecNPuisAvecO) {
    s.Touche(bios::SUPPR);
    EXPECT_EQ(s.Lance(), -1);
    // La question en ligne 25 ; la ligne qu'on efface reste visible.
    EXPECT_EQ(s.Cases(1, 25, 80), std::string(32, ' ') + "Effacer (O/N) ?" + std::string(33, ' '));
    EXPECT_EQ(s.Attribut(1, 25), 79);
    EXPECT_EQ(s.Attribut(80, 25), 79);
    EXPECT_EQ(s.Ligne(16), "┼01/02/98┼    12.50┼  ┼       ┼Cat       ┼T10                 ┼             ┼  ┼");
    // z is not an answer and leaves the question standing; n then declines it.
    s.Tape("zn");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(16), "┼01/02/98┼    12.50┼  ┼       ┼Cat       ┼T10                 ┼             ┼  ┼");
    s.Touche(bios::SUPPR);
    s.Tape("o");
    EXPECT_EQ(s.Lance(), -1);
    // With nothing after the deleted operation, the one before it becomes current on its own row,
    // and the view does not move.
    EXPECT_EQ(s.Cases(43, 15, 3), "T9 ");
    EXPECT_EQ(s.Attribut(1, 15), 14);
    EXPECT_EQ(s.Ligne(16), LIGNE_VIDE);
    EXPECT_EQ(s.Cases(70, 25, 9), "  9 /   9");
    EXPECT_EQ(s.Cases(42, 23, 9), "   112.50");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial().substr(0, 9 * 75));
}

TEST(Suppression, LaDerniereEnLigne7LaisseLaVueEnLigne7) {
    SESSION s;
    std::vector<comptes::OPERATION> ops;
    for (int k = 1; k <= 20; ++k) ops.push_back(Op("01/02/98", 1, "", ' ', ("T" + std::to_string(k)).c_str()));
    s.Ouvre_abc(ops);
    s.Touche(bios::DEBUT);
    s.Touche(bios::PAGE_BAS, 2);  // 6 à 20 en lignes 7 à 21
    s.Touche(bios::HAUT, 14);     // 6 courante en ligne 7
    // Each pass removes the operation on row 7 and the next one moves up into it. Operations 6 to
    // 19 go, leaving T1 to T5 above the view and T20 in it: six in all.
    for (int k = 0; k < 14; ++k) {
        s.Touche(bios::SUPPR);
        s.Tape("o");
    }
    EXPECT_EQ(s.Lance(), -1);
    // La dernière, T20, est montée en ligne 7, sous les cinq premières cachées.
    EXPECT_EQ(s.Cases(43, 7, 3), "T20");
    EXPECT_EQ(s.Ligne(8), LIGNE_VIDE);
    EXPECT_EQ(s.Cases(70, 25, 9), "  6 /   6");
    s.Touche(bios::SUPPR);
    s.Tape("o");
    EXPECT_EQ(s.Lance(), -1);
    // Nothing follows T20, so T5 becomes current and the view moves back by one to show it on row
    // 7. T1 to T4 remain hidden above, which is why rows 8 to 21 are empty although five
    // operations are left.
    EXPECT_EQ(s.Cases(43, 7, 3), "T5 ");
    EXPECT_EQ(s.Attribut(1, 7), 14);
    for (int l = 8; l <= 21; ++l) EXPECT_EQ(s.Ligne(l), LIGNE_VIDE) << l;
    EXPECT_EQ(s.Cases(70, 25, 9), "  5 /   5");
}

TEST(RegistreVide, RienHorsDeLaTableEtInsertionEnHaut) {
    SESSION s;
    s.Ouvre_abc({});
    // Début, Fin, F8, Suppr, F3 et F6 sont sans effet sur un registre vide.
    s.Touche(bios::DEBUT);
    s.Touche(F(8));
    s.Touche(bios::FIN);
    s.Touche(bios::SUPPR);
    s.Touche(F(3));
    s.Touche(F(6));
    EXPECT_EQ(s.Lance(), -1);
    // Row 6 is the rule just above the table; a line drawn one row too high would show here.
    EXPECT_EQ(s.Ligne(6), "├────────┼─────────┼──┼───────┼──────────┼────────────────────┼─────────────┼──┤");
    for (int l = 7; l <= 21; ++l) EXPECT_EQ(s.Ligne(l), LIGNE_VIDE) << l;
    EXPECT_EQ(s.Cases(70, 25, 9), "  0 /   0");
    for (int c : {18, 42, 69}) EXPECT_EQ(s.Cases(c, 23, 9), "     0.00");

    s.Touche(bios::INSER);
    Saisit_operation(s, {"3", "5", "", "", "", "", "", ""});
    // "4" is enough to make a valid date, so Escape can abandon this second insertion and one
    // operation remains.
    s.Tape("4");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(7), "┼03/07/98┼     5.00┼  ┼       ┼          ┼                    ┼             ┼  ┼");
    EXPECT_EQ(s.Ligne(8), LIGNE_VIDE);
    EXPECT_EQ(s.Cases(70, 25, 9), "  1 /   1");

    // Retirer la seule opération rend le registre vide.
    s.Touche(bios::SUPPR);
    s.Tape("o");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(6), "├────────┼─────────┼──┼───────┼──────────┼────────────────────┼─────────────┼──┤");
    EXPECT_EQ(s.Ligne(7), LIGNE_VIDE);
    EXPECT_EQ(s.Cases(70, 25, 9), "  0 /   0");
    EXPECT_EQ(s.Cases(42, 23, 9), "     0.00");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), "");
}

TEST(RegistrePlein, InsererSur600EstRefuseDUneSonnerie) {
    SESSION s;
    std::vector<comptes::OPERATION> ops(600, Op("01/02/98", 1, "Plein"));
    s.Ouvre_abc(ops);
    s.Touche(bios::INSER);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->sonneries, 1);
    EXPECT_EQ(s.Cases(70, 25, 9), "600 / 600");
    // The last operation sits on row 20 after opening, so a 601st would have appeared here.
    EXPECT_EQ(s.Ligne(21), LIGNE_VIDE);
    EXPECT_EQ(s.Attribut(1, 20), 14);
}

}  // namespace
