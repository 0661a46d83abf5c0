/*
 * Plays whole register sessions with simulated keys and checks what they leave on screen and on
 * disk, from a first user name to a requested end. Tests queue input on a SESSION, call Lance to
 * play it, then read screen cells by column, row and width, and files by name. Lance gives -1 when
 * the keys run out while the program still waits, and 0 once F10 or a requested end has closed an
 * open account; after -1, the same session goes on with newly queued keys. For user abc, abc.bib
 * holds the account names, abc.$1 the operations of account 1 and abc.$1s their content before the
 * save.
 */
#include <gtest/gtest.h>

#include "comptes/tests/session.h"
#include "pc/texte/console.h"

namespace {

using namespace essais;

// Une opération telle qu'elle doit se trouver sur le disque, octet par octet.
std::string Enregistrement(const std::string& montant, const std::string& date, const std::string& categorie,
                           const std::string& verif = "  ") {
    // Builds one text field: a length byte, then the characters, with zero bytes up to the
    // capacity. An empty field of capacity 7 is therefore 8 zero bytes.
    auto texte = [](const std::string& t, std::size_t capacite) {
        std::string o(capacite + 1, '\0');
        o[0] = static_cast<char>(t.size());
        t.copy(&o[1], capacite);
        return o;
    };
    // With a six-byte amount the record makes 6 + 9 + 8 + 3 + 11 + 21 + 14 + 3 = 75 bytes. The
    // last field starts at byte 72 with its length, so the mark itself is byte 73.
    return montant + texte(date, 8) + texte("", 7) + texte("", 2) + texte(categorie, 10) + texte("", 20) +
           texte("", 13) + texte(verif, 2);
}
const std::string ZERO(6, '\0');

// t must not be longer than n: the subtraction is unsigned, so it would wrap to a huge count and
// append would throw.
std::string Complete_a(std::string t, std::size_t n) { return t.append(n - t.size(), ' '); }

TEST(NouvelUsager, LeCompte1DemarreSurSonReportEtNEstEcritQueParF10) {
    SESSION s;
    s.Nouvel_usager("abc");
    EXPECT_EQ(s.Lance(), -1);
    // Pas de fichier de noms : le choix du compte s'ouvre sur un nom vide en colonne 51.
    EXPECT_EQ(s.Colonne_curseur(), 51);
    EXPECT_EQ(s.Cases(51, 25, 15), std::string(15, ' '));
    EXPECT_EQ(s.Attribut(51, 25), 0x71);
    EXPECT_FALSE(s.Existe("abc.bib"));

    SESSION t;
    t.Nouvel_usager("abc");
    t.Entre("Courant");
    EXPECT_EQ(t.Lance(), -1);
    // Confirming the account name is enough to write the name list, while the operations wait for
    // F10, as session u checks below.
    EXPECT_EQ(t.Fichier("abc.bib"), Nom_enregistre("Courant"));
    EXPECT_FALSE(t.Existe("abc.$1"));
    EXPECT_EQ(t.Ligne(7), "┼14/07/98┼     0.00┼  ┼       ┼Report    ┼                    ┼             ┼  ┼");
    EXPECT_EQ(t.Ligne(8).substr(0, 3), "│");
    EXPECT_EQ(t.Cases(31, 25, 8), "abc     ");
    EXPECT_EQ(t.Cases(51, 25, 8), "Courant ");
    EXPECT_EQ(t.Cases(70, 25, 9), "  1 /   1");
    for (int c : {18, 42, 69}) EXPECT_EQ(t.Cases(c, 23, 9), "     0.00");

    SESSION u;
    u.Nouvel_usager("abc");
    u.Entre("Courant");
    u.Touche(F(10));
    EXPECT_EQ(u.Lance(), 0);
    EXPECT_EQ(u.Fichier("abc.$1"), Enregistrement(ZERO, "14/07/98", "Report"));
    // The copy keeps the previous content of the account file, and a first save has no previous
    // content.
    EXPECT_FALSE(u.Existe("abc.$1s"));
    // L'écran reste tel quel, curseur visible, couleurs 7 sur 0 pour la suite.
    EXPECT_EQ(u.Cases(51, 25, 7), "Courant");
    EXPECT_TRUE(pc::Curseur_visible(pc::Ecran()));
    EXPECT_EQ(pc::Attribut_texte(), 7);
}

// Un nom vide (Entrée seule, ou des blancs seuls) n'est pas un usager : on redemande.
TEST(NouvelUsager, NomVideRedemande) {
    SESSION s;
    s.Touche(bios::ENTREE);
    s.Entre("   ");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->sonneries, 2);
    EXPECT_EQ(s.Colonne_curseur(), 31);
    EXPECT_EQ(s.Cases(51, 25, 15), std::string(15, ' '));
    s.Nouvel_usager("abc");
    // Unlike the user name, an empty account name is accepted: Entrée alone opens the account and
    // the name list gets written.
    s.Touche(bios::ENTREE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_TRUE(s.Existe("abc.bib"));
    EXPECT_TRUE(s.Existe("abc.$1"));
    EXPECT_FALSE(s.Existe(".bib"));
    EXPECT_FALSE(s.Existe(".$1"));
}

TEST(NouvelUsager, UnNomAvecBarreEstRefuseDUneSonnerie) {
    SESSION s;
    // The user name becomes the start of file names such as abc.bib, where a slash would act as a
    // directory separator.
    s.Entre("a/b");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->sonneries, 1);
    EXPECT_EQ(s.Colonne_curseur(), 31);  // toujours le champ de l'usager
}

// Un usager avec trois opérations ouvertes sur son compte 1.
class USAGER_ABC : public ::testing::Test {
protected:
    void SetUp() override {
        // The account opens on its last operation, so F3 pressed first marks ops[2], the amount of
        // 30.
        s.Ouvre_abc(ops);
    }
    // The tests mark a copy of ops[2] and leave ops alone, so this remains the content the file
    // had before the session.
    std::string Fichier_initial() const { return Octets(ops); }
    std::vector<comptes::OPERATION> ops = {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un"),
                                           Op("03/01/98", 30, "Deux")};
    SESSION s;
};

TEST_F(USAGER_ABC, F10EcritLeCompteEtSaCopieDeSecours) {
    s.Touche(F(3));
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1s"), Fichier_initial());
    comptes::OPERATION coche = ops[2];
    coche.verif.Fixe("X ");
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops[0]) + Octets(ops[1]) + Octets(coche));
}

TEST_F(USAGER_ABC, F1PuisEchapSauveEtRouvreLeCompte) {
    s.Touche(F(3));
    s.Touche(bios::DEBUT);
    s.Touche(F(1));
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Fichier("abc.$1s"), Fichier_initial());
    // Two records of 75 bytes end at byte 150; 73 more bytes skip the third record's other fields
    // and the length byte of its last one, which leads to its mark at byte 223.
    EXPECT_EQ(s.Fichier("abc.$1").substr(2 * 75 + 73, 1), "X");
    // Rouvert sur sa dernière page, la coche lue du fichier.
    EXPECT_EQ(s.Cases(70, 25, 9), "  3 /   3");
    EXPECT_EQ(s.Attribut(1, 9), 14);
    EXPECT_EQ(s.Cases(78, 9, 1), "X");
}

TEST_F(USAGER_ABC, F2SurLeMemeNomAbandonneLesChangements) {
    s.Touche(F(3));
    s.Touche(F(2));
    s.Tape("n");  // « Enregistrer les modifications (O/N) ? »
    // Entrée accepts the user name still offered after F2, so the same account is read again from
    // disk, without the X. Its 30 then no longer counts in Solde Carte.
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(78, 9, 1), " ");
    EXPECT_EQ(s.Cases(18, 23, 9), "     0.00");
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial());
    EXPECT_FALSE(s.Existe("abc.$1s"));
}

// Listé mais jamais sauvé (F2, coupure) : il s'ouvre comme un compte neuf, avec
// un avis en ligne 25 ; les autres comptes restent accessibles.
TEST_F(USAGER_ABC, UnCompteListeMaisJamaisSauveSOuvreCommeUnCompteNeuf) {
    // Adds Epargne to the list as account 2 without giving it a file, which is the state a session
    // leaves when it names an account and stops before saving.
    s.Usager_existant("abc", {"Courant", "Epargne"});
    s.Touche(F(1));
    s.Touche(bios::BAS);
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_NE(s.Ligne(25).find("Compte abc.$2 sans fichier : ouvert comme un compte neuf"), std::string::npos)
        << s.Ligne(25);
    // The notice waits for a key; the new account is checked once this one has dismissed it.
    s.Touche(bios::ESPACE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(51, 25, 8), "Epargne ");
    EXPECT_EQ(s.Ligne(7), "┼14/07/98┼     0.00┼  ┼       ┼Report    ┼                    ┼             ┼  ┼");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$2"), Enregistrement(ZERO, "14/07/98", "Report"));
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial());
}

TEST_F(USAGER_ABC, LeChoixDuCompteAjouteUnCompteEnPositionLibre) {
    s.Touche(F(1));
    s.Touche(bios::BAS);
    s.Touche(bios::BAS);  // pas plus loin que la position libre
    s.Entre("Epargne");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.bib"), Nom_enregistre("Courant") + Nom_enregistre("Epargne"));
    EXPECT_EQ(s.Fichier("abc.$2"), Enregistrement(ZERO, "14/07/98", "Report"));
    EXPECT_EQ(s.Fichier("abc.$1"), Fichier_initial());
}

// Après F2, la position libre n'offre pas un nom de l'usager précédent.
TEST_F(USAGER_ABC, LaPositionLibreEstVideApresUnUsagerAuxComptesPlusNombreux) {
    // Position 2 is Epargne for abc but free for xyz, which has one account. A name left over from
    // abc would show up there.
    s.Usager_existant("abc", {"Courant", "Epargne"});
    s.Usager_existant("xyz", {"Cheques"});
    s.Compte_existant("xyz.$1", {Op("01/01/98", 5, "Report")});
    s.Touche(F(2));
    s.Entre("xyz");
    s.Touche(F(1));
    s.Touche(bios::BAS);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(51, 25, 15), std::string(15, ' '));
    s.Touche(bios::ENTREE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("xyz.bib"), Nom_enregistre("Cheques") + Nom_enregistre(""));
}

TEST_F(USAGER_ABC, LesToucheSansActionNeChangentRien) {
    // Haut does act: it goes from the third operation to the second. From the middle, an unwanted
    // move up or down by a later key would change the 2 / 3 indicator.
    s.Touche(bios::HAUT);
    for (int f : {4, 5, 7}) s.Touche(F(f));
    for (std::uint16_t t : {bios::GAUCHE, bios::DROITE, bios::ENTREE, bios::ECHAP}) s.Touche(t);
    s.Tape("zq");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(70, 25, 9), "  2 /   3");
    EXPECT_EQ(s.Attribut(1, 8), 14);
    EXPECT_EQ(s.Ligne(8), "┼02/01/98┼    20.00┼  ┼       ┼Un        ┼                    ┼             ┼  ┼");
    EXPECT_EQ(s.simule->sonneries, 0);
}

TEST(ChoixDuCompte, BasVaJusquALaPositionLibreEtPasAuDelaDeDix) {
    struct CAS {
        int comptes, bas;
        const char* nom_montre;  // en colonne 51 après les Bas
        int ouvert;              // le compte que l'Entrée ouvre ou ajoute
    };
    // With 3 accounts, five presses of Bas stop at free position 4, whose name is blank, and
    // Entrée adds account 4. With 10 accounts there is no free position: twelve presses stay on
    // C10 and Entrée opens it.
    for (CAS c : {CAS{3, 5, "", 4}, {10, 12, "C10", 10}}) {
        SESSION s;
        std::vector<std::string> noms;
        for (int k = 1; k <= c.comptes; ++k) {
            noms.push_back("C" + std::to_string(k));
            // Each listed account gets its file, so that opening one does not stop on the notice
            // about a missing file.
            s.Compte_existant("abc.$" + std::to_string(k), {Op("01/01/98", k, "Report")});
        }
        s.Usager_existant("abc", noms);
        s.Entre("abc");
        s.Touche(F(1));
        s.Touche(bios::BAS, c.bas);
        EXPECT_EQ(s.Lance(), -1);
        EXPECT_EQ(s.Cases(51, 25, 3), Complete_a(c.nom_montre, 3)) << c.comptes << " comptes";
        s.Touche(bios::ENTREE);
        s.Touche(F(10));
        EXPECT_EQ(s.Lance(), 0);
        EXPECT_TRUE(s.Existe("abc.$" + std::to_string(c.ouvert)));
        // A stored name takes 9 bytes: 3 accounts plus the added one give 36, and 10 accounts give
        // 90.
        EXPECT_EQ(s.Fichier("abc.bib").size(), 9u * std::max(c.comptes, c.ouvert)) << c.comptes << " comptes";
    }
}

// Terminal fermé ou SIGTERM : un compte ouvert est sauvé comme par F10.
TEST_F(USAGER_ABC, UneFinDemandeeSauveLeCompteOuvert) {
    s.Touche(F(3));
    s.Touche(F(8));
    s.Touche(bios::ENTREE);
    // F8 starts on the date and Entrée moves to the amount, where 77 is typed but not confirmed.
    // The saved record must therefore keep 30, along with the X set before F8.
    s.Tape("77");
    s.Demande_fin();  // au milieu d'une modification, qui n'est pas gardée
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1s"), Fichier_initial());
    comptes::OPERATION coche = ops[2];
    coche.verif.Fixe("X ");
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops[0]) + Octets(ops[1]) + Octets(coche));
    EXPECT_TRUE(pc::Curseur_visible(pc::Ecran()));
}

TEST(FinDemandee, SansCompteOuvertRienNEstEcrit) {
    SESSION s;
    s.Tape("ab");
    s.Demande_fin();
    // With no account open there is nothing to save, and the status is the imposed-end one instead
    // of 0.
    EXPECT_EQ(s.Lance(), pc::simule::SIMULE::STATUT_FIN_IMPOSEE);
    EXPECT_TRUE(std::filesystem::is_empty(s.dossier.chemin));
}

}  // namespace
