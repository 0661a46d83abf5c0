// Ce qu'on tape n'est jamais abîmé ni perdu : touches de fonction dans un champ, champ
// plein, retour par Échap dans F8, nom d'usager tapé par-dessus, usager nouveau abandonné.
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

// Deux opérations de l'usager abc ; la dernière est courante à l'ouverture, en ligne 8.
class DEUX : public ::testing::Test {
protected:
    void SetUp() override { s.Ouvre_abc(ops); }
    // Les cinq premiers champs confirmés tels quels : le curseur est dans le tiers.
    void Va_au_tiers() {
        s.Touche(F(8));
        s.Touche(bios::ENTREE, 5);
    }
    std::vector<comptes::OPERATION> ops = {Op("01/01/98", 10, "Report"), Op("02/01/98", 250, "Loyer")};
    SESSION s;
};

// F10 dans un champ : le champ garde son texte, l'opération est gardée, et F10 sauve et
// finit ; F5 tapé avant n'entre rien (sonnerie).
TEST_F(DEUX, F10DansUnChampSauveCeQuiEstTapeSansCaractereParasite) {
    Va_au_tiers();
    s.Touche(F(5));
    s.Tape("Neuf");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.simule->sonneries, 1);
    comptes::OPERATION attendue = ops[1];
    attendue.tiers.Fixe("Neuf");
    EXPECT_EQ(s.Fichier("abc.$1"), Octets({ops[0], attendue}));
}

// Chaque champ du registre, F10 au milieu de la frappe : ce qui est tapé est sauvé.
TEST_F(DEUX, F10DansChaqueChampGardeLeChamp) {
    struct CAS { int entrees; const char* tape; std::function<void(comptes::OPERATION&)> range; };
    const CAS cas[] = {
        {0, "1", [](comptes::OPERATION& o) { o.date.Fixe("12/01/98"); }},
        {1, "99,5", [](comptes::OPERATION& o) { o.Fixe_montant(99.5); }},
        {2, "CB", [](comptes::OPERATION& o) { o.type.Fixe("CB"); }},
        {4, "Maison", [](comptes::OPERATION& o) { o.categorie.Fixe("Maison"); }},
        {6, "note", [](comptes::OPERATION& o) { o.notes.Fixe("note"); }},
    };
    for (const CAS& c : cas) {
        SESSION t;
        t.Ouvre_abc(ops);
        t.Touche(F(8));
        t.Touche(bios::ENTREE, c.entrees);
        t.Tape(c.tape);
        t.Touche(F(10));
        EXPECT_EQ(t.Lance(), 0) << c.tape;
        comptes::OPERATION attendue = ops[1];
        c.range(attendue);
        EXPECT_EQ(t.Fichier("abc.$1"), Octets({ops[0], attendue})) << c.tape;
    }
}

// Pendant Ins : F10 sur la date vide abandonne l'opération ouverte ; après la date et le
// montant, elle est gardée.
TEST_F(DEUX, F10PendantInsGardeLOperationCommencee) {
    {
        SESSION t;  // le dossier courant est le sien le temps du bloc
        t.Ouvre_abc(ops);
        t.Touche(bios::INSER);
        t.Touche(F(10));
        EXPECT_EQ(t.Lance(), 0);
        EXPECT_EQ(t.Fichier("abc.$1"), Octets(ops));
    }

    s.Touche(bios::INSER);
    s.Entre("5");
    s.Tape("12");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    comptes::OPERATION nouvelle = Op("05/07/98", 12);
    EXPECT_EQ(s.Fichier("abc.$1"), Octets({ops[0], ops[1], nouvelle}));
}

// Une catégorie de douze lettres dans ses dix colonnes : les dix premières, pas "Alimentatn".
TEST_F(DEUX, UnChampPleinNeRemplacePasSonDernierCaractere) {
    s.Touche(F(8));
    s.Touche(bios::ENTREE, 4);
    s.Entre("Alimentation");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(32, 8, 10), "Alimentati");
    EXPECT_EQ(s.simule->sonneries, 2);
    s.Touche(bios::ENTREE, 3);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    comptes::OPERATION attendue = ops[1];
    attendue.categorie.Fixe("Alimentati");
    EXPECT_EQ(s.Fichier("abc.$1"), Octets({ops[0], attendue}));
}

// Revenu par Échap au champ d'avant, on y retrouve ce qu'on avait tapé ; ce qu'on tapait
// dans le champ quitté est gardé aussi. La ligne montre ce qui sera sauvé.
TEST_F(DEUX, EchapVersLeChampPrecedentGardeCeQuiEstTape) {
    Va_au_tiers();
    s.Entre("Neuf");
    s.Tape("mot");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(43, 8, 20), "Neuf                ");
    EXPECT_EQ(s.Cases(64, 8, 13), "mot          ");
    s.Touche(bios::ENTREE, 3);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    comptes::OPERATION attendue = ops[1];
    attendue.tiers.Fixe("Neuf");
    attendue.notes.Fixe("mot");
    EXPECT_EQ(s.Fichier("abc.$1"), Octets({ops[0], attendue}));
}

// Un montant retapé puis l'édition abandonnée (Échap jusqu'avant la date) : la ligne
// remontre le montant rangé, celui qui sera sauvé.
TEST_F(DEUX, EdtionAbandonneeLaLigneMontreLeMontantSauve) {
    s.Touche(F(8));
    s.Touche(bios::ENTREE);
    s.Entre("999");
    s.Touche(bios::ECHAP, 3);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(11, 8, 9), "   250.00");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops));
}

// Le nom d'usager se tape par-dessus celui d'avant ; un nom sans fichier demande s'il
// faut créer l'usager, N (ou Échap) ramène au nom sans rien créer.
TEST_F(DEUX, NomTapeParDessusEtUsagerNouveauConfirme) {
    s.Touche(F(2));
    s.Entre("jo");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_NE(s.Ligne(25).find("Nouvel usager JO (O/N) ?"), std::string::npos) << s.Ligne(25);
    s.Tape("n");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Colonne_curseur(), 31);
    EXPECT_EQ(s.Cases(31, 25, 8), "abc     ");
    // La première touche remplace : « abc » redevient le nom tapé, sans question.
    s.Entre("abc");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_FALSE(s.Existe("jo.bib"));
    EXPECT_FALSE(s.Existe("jobc.bib"));
    EXPECT_FALSE(s.Existe(".JO.verrou"));
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops));
}

// F10 et les autres touches de fonction dans le nom de l'usager : la sonnerie, rien d'entré.
TEST(NomUsager, ToucheDeFonctionRefusee) {
    SESSION s;
    s.Usager_existant("a", {"Courant"});
    s.Compte_existant("a.$1", {Op("01/01/98", 10, "Report")});
    s.Tape("a");
    s.Touche(F(10));
    s.Touche(F(5));
    s.Touche(bios::ENTREE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.simule->sonneries, 2);
    EXPECT_EQ(s.Cases(31, 25, 8), "a       ");
    for (const auto& f : std::filesystem::directory_iterator(s.dossier.chemin))
        EXPECT_EQ(f.path().filename().string().find("\xE2\x95\x9C"), std::string::npos) << f.path();
    EXPECT_FALSE(s.Existe("a\xBD.bib"));
}

// Échap au nom du compte d'un usager nouveau : l'usager est abandonné, rien n'est écrit ;
// Échap au nom de l'usager, rien n'étant ouvert, finit le programme.
TEST(UsagerNouveau, AbandonneParEchapPuisFin) {
    SESSION s;
    s.Nouvel_usager("claire");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Colonne_curseur(), 31);
    EXPECT_EQ(s.Cases(31, 25, 8), "        ");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(s.dossier.chemin));

    SESSION t;
    t.Touche(bios::ECHAP);
    EXPECT_EQ(t.Lance(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(t.dossier.chemin));
}

// Les caractères que la page 437 n'a pas arrivent approchés, jamais perdus.
TEST_F(DEUX, LeTiersTapeEnUtf8EstTranslittere) {
    Va_au_tiers();
    s.Entre("Crêperie Ève");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    comptes::OPERATION attendue = ops[1];
    attendue.tiers.Fixe(pc::Cp437("Crêperie Eve"));
    EXPECT_EQ(s.Fichier("abc.$1"), Octets({ops[0], attendue}));
}

}  // namespace

namespace {

using namespace essais;

// Les refus disent pourquoi en ligne 25, le temps d'un message ; la touche suivante l'efface.
TEST(Refus, DateEtMontantDisentPourquoi) {
    struct CAS { const char* nom; int entrees; const char* tape; const char* message; };
    const CAS cas[] = {
        {"date du 31 février", 0, "31/02/98", "Date invalide : 31/02/98"},
        {"date sans sens", 0, "45", "Date invalide : 45/01/98"},
        {"montant illisible", 1, "1.2.3", "Montant illisible : 1.2.3"},
    };
    for (const CAS& c : cas) {
        SESSION s;
        s.Ouvre_abc({Op("01/01/98", 10, "Report")});
        s.Touche(F(8));
        s.Touche(bios::ENTREE, c.entrees);
        s.Entre(c.tape);
        s.temps_max_us = 500000;  // arrêté pendant le message
        s.Lance();
        EXPECT_NE(s.Ligne(25).find(c.message), std::string::npos) << c.nom << " : " << s.Ligne(25);
        EXPECT_EQ(s.simule->sonneries, 1) << c.nom;
        s.temps_max_us = -1;
        s.Touche(bios::ECHAP);
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        EXPECT_EQ(s.Ligne(25).find(c.message), std::string::npos) << c.nom;
        EXPECT_EQ(s.Cases(31, 25, 3), "abc") << c.nom;
    }
}

// Pendant Ins, le compteur de la ligne 25 suit chaque opération ouverte.
TEST(Refus, LeCompteurSuitLesInsertions) {
    SESSION s;
    s.Ouvre_abc({Op("01/01/98", 10, "Report")});
    s.Touche(bios::INSER);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(70, 25, 9), "  2 /   2");
    s.Entre("2");
    s.Touche(bios::ENTREE, 7);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(70, 25, 9), "  3 /   3");
}

}  // namespace
