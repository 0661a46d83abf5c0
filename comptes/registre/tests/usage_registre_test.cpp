// Le registre tel qu'on s'en sert pour un vrai compte : débits, montants tapés par-dessus,
// sortie d'Ins, F2 qui demande, l'an 2000, l'aide, les refus expliqués, les fins imposées.
#include <gtest/gtest.h>

#include <cstring>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

const char* const LIGNE_VIDE = "│        │         │  │       │          │                    │             │  │";

// Les opérations d'un fichier de compte.
std::vector<comptes::OPERATION> Operations(const std::string& octets) {
    std::vector<comptes::OPERATION> ops(octets.size() / sizeof(comptes::OPERATION));
    std::memcpy(ops.data(), octets.data(), ops.size() * sizeof(comptes::OPERATION));
    return ops;
}

// Un nouvel usager abc et son compte Courant, ouvert sur son report.
void Nouveau_compte(SESSION& s) {
    s.Nouvel_usager("abc");
    s.Entre("Courant");
}

// Les huit champs tapés comme on les tape, sans rien effacer d'abord.
void Tape_operation(SESSION& s, const std::vector<const char*>& champs) {
    for (const char* c : champs) s.Entre(c);
}

std::string Soldes(const SESSION& s) { return s.Cases(18, 23, 9) + "|" + s.Cases(42, 23, 9) + "|" + s.Cases(69, 23, 9); }

TEST(Debit, UnMoinsDevantLeMontantRetireDuSolde) {
    SESSION s;
    Nouveau_compte(s);
    s.Touche(bios::INSER);
    Tape_operation(s, {"15", "2450", "VI", "", "Salaire", "Employeur", "", "@"});
    Tape_operation(s, {"16", "-45,30", "CB", "", "Courses", "Marché", "", "x"});
    Tape_operation(s, {"17", "-120.5", "CH", "1234", "Loyer", "", "", ""});
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(9), "│16/07/98│   -45.30│CB│       │Courses   │Marché              │             │X │");
    EXPECT_EQ(s.Cases(11, 10, 9), "  -120.50");
    EXPECT_EQ(Soldes(s), "   -45.30|  2284.20|  2450.00");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    const auto ops = Operations(s.Fichier("abc.$1"));
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_DOUBLE_EQ(ops[1].Montant(), 2450);
    EXPECT_NEAR(ops[2].Montant(), -45.30, 1e-9);
    EXPECT_NEAR(ops[3].Montant(), -120.50, 1e-9);
}

// F8 sur un montant : la première touche remplace, Entrée seule garde, un texte illisible
// sonne et reste dans le champ au lieu de devenir 0.
TEST(Montant, TapeParDessusSansLEffacer) {
    SESSION s;
    s.Ouvre_abc({Op("01/01/98", 0, "Report"), Op("02/01/98", 45.30, "Un")});
    s.Touche(F(8));
    s.Touche(bios::ENTREE);
    s.Entre("47.80");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(11, 8, 9), "    47.80");  // rangé, puis réécrit calé à droite
    EXPECT_EQ(s.Colonne_curseur(), 21);  // au champ suivant
    s.Touche(bios::ECHAP);
    s.Entre("1.2.3");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->sonneries, 1);
    EXPECT_EQ(s.Cases(11, 8, 9), "1.2.3    ");
    EXPECT_EQ(s.Colonne_curseur(), 11);  // toujours le montant
    s.Entre("12,5");
    for (int k = 0; k < 6; ++k) s.Touche(bios::ENTREE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    const auto ops = Operations(s.Fichier("abc.$1"));
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_DOUBLE_EQ(ops[1].Montant(), 12.5);
}

// Échap dans la date encore vide d'une opération ouverte par Ins : elle est abandonnée
// et la boucle d'Ins s'arrête ; la touche suivante va au registre.
TEST(SortieDIns, EchapSurLaDateVide) {
    struct CAS {
        const char* nom;
        int confirmees;
        std::vector<std::uint16_t> avant_echap;
    };
    const CAS cas[] = {
        {"dès la première", 0, {}},
        {"après une confirmée", 1, {}},
        {"date tapée puis effacée", 1, {'5', bios::RETOUR_ARRIERE}},
        {"retour à la date par Échap", 1, {bios::ENTREE, bios::ECHAP}},  // le champ reprend la date rangée : vide
    };
    for (const CAS& c : cas) {
        SESSION s;
        Nouveau_compte(s);
        s.Touche(bios::INSER);
        for (int k = 0; k < c.confirmees; ++k) Tape_operation(s, {"15", "10", "", "", "", "", "", ""});
        for (std::uint16_t t : c.avant_echap) s.Touche(t < 256 ? bios::Caractere(static_cast<std::uint8_t>(t)) : t);
        s.Touche(bios::ECHAP);
        s.Touche(F(3));  // dans le registre : coche la dernière
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        const int n = 1 + c.confirmees;
        EXPECT_EQ(s.Cases(70, 25, 9), "  " + std::to_string(n) + " /   " + std::to_string(n)) << c.nom;
        EXPECT_EQ(s.Cases(78, 6 + n, 1), "X") << c.nom;
        EXPECT_EQ(s.Ligne(7 + n), LIGNE_VIDE) << c.nom;
        EXPECT_EQ(s.Colonne_curseur(), 2) << c.nom;
    }
}

class F2_ABC : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ouvre_abc(ops);
    }
    std::vector<comptes::OPERATION> ops = {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un")};
    SESSION s;
};

TEST_F(F2_ABC, AvecDesModificationsDemandeSIlFautLesEnregistrer) {
    s.Touche(F(3));
    s.Touche(F(2));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(1, 25, 80), std::string(21, ' ') + "Enregistrer les modifications (O/N) ?" + std::string(22, ' '));
    EXPECT_EQ(s.Attribut(23, 25), 79);

    struct CAS {
        const char* reponse;
        bool sauve;
        bool au_choix_usager;
    };
    for (CAS c : {CAS{"o", true, true}, {"N", false, true}}) {
        SESSION t;
        t.Ouvre_abc(ops);
        t.Touche(F(3));
        t.Touche(F(2));
        t.Tape("z");  // ignorée
        t.Tape(c.reponse);
        EXPECT_EQ(t.Lance(), -1) << c.reponse;
        EXPECT_EQ(t.Colonne_curseur(), 31) << c.reponse;
        EXPECT_EQ(t.Ligne_curseur(), 25) << c.reponse;
        EXPECT_EQ(t.Cases(1, 25, 14), "  Le 14-07-98 ") << c.reponse;
        EXPECT_EQ(t.Existe("abc.$1s"), c.sauve) << c.reponse;
        const auto disque = Operations(t.Fichier("abc.$1"));
        ASSERT_EQ(disque.size(), 2u);
        EXPECT_EQ(disque[1].Marque(), c.sauve ? 'X' : ' ') << c.reponse;
        EXPECT_EQ(t.Cases(1, 25, 14), "  Le 14-07-98 ") << c.reponse;
        // La même personne revient : ce qui a été sauvé s'y trouve.
        t.Touche(bios::ENTREE);
        EXPECT_EQ(t.Lance(), -1);
        EXPECT_EQ(t.Cases(78, 8, 1), c.sauve ? "X" : " ") << c.reponse;
    }
}

TEST_F(F2_ABC, EchapAnnuleF2EtGardeLeRegistre) {
    s.Touche(F(3));
    EXPECT_EQ(s.Lance(), -1);
    const std::string avant = s.simule->Texte_ecran();
    s.Touche(F(2));
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->Texte_ecran(), avant);
    EXPECT_EQ(s.Attribut(23, 25), 15);
    EXPECT_FALSE(s.Existe("abc.$1s"));
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(Operations(s.Fichier("abc.$1"))[1].Marque(), 'X');
}

// Sans rien de changé (ou F8 confirmé sans changement), F2 ne demande rien.
TEST_F(F2_ABC, SansModificationNeDemandeRien) {
    for (bool f8 : {false, true}) {
        SESSION t;
        t.Ouvre_abc(ops);
        if (f8) {
            t.Touche(F(8));
            t.Touche(bios::ENTREE, 8);
        }
        t.Touche(F(2));
        EXPECT_EQ(t.Lance(), -1);
        EXPECT_EQ(t.Colonne_curseur(), 31) << f8;
        EXPECT_EQ(t.Cases(31, 25, 3), "abc") << f8;
        EXPECT_NE(t.Attribut(23, 25), 79) << f8;
    }
}

// Un compte tout juste créé, ou listé sans fichier, n'est pas écrit : F2 propose de l'écrire.
TEST(F2, UnCompteSansFichierEstUneModification) {
    for (bool liste : {false, true}) {
        SESSION s;
        if (liste) {
            s.Usager_existant("abc", {"Courant"});
            s.Entre("abc");
            s.Touche(bios::ENTREE);  // l'avis du compte sans fichier
        } else {
            Nouveau_compte(s);
        }
        s.Touche(F(2));
        s.Tape("o");
        EXPECT_EQ(s.Lance(), -1) << liste;
        EXPECT_EQ(s.Fichier("abc.$1").size(), 75u) << liste;
        EXPECT_EQ(s.Colonne_curseur(), 31) << liste;
    }
}

// L'horloge au 15 mars 2000 : les dates de l'année se tapent comme les autres.
TEST(AnDeuxMille, DatesDeLAnnee00) {
    SESSION s;
    s.instant = {2000, 3, 15, 3, 10LL * 3600 * 1000000};
    Nouveau_compte(s);
    s.Touche(bios::INSER);
    Tape_operation(s, {"15", "10", "", "", "", "", "", ""});
    Tape_operation(s, {"29/2", "20", "", "", "", "", "", ""});
    Tape_operation(s, {"1/1/00", "30", "", "", "", "", "", ""});
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(2, 7, 8), "15/03/00");
    EXPECT_EQ(s.Cases(2, 8, 8), "15/03/00");
    EXPECT_EQ(s.Cases(2, 9, 8), "29/02/00");
    EXPECT_EQ(s.Cases(2, 10, 8), "01/01/00");
    EXPECT_EQ(s.Cases(70, 25, 9), "  4 /   4");
}

TEST(Aide, F9MontreLAideEtUneToucheRendLeRegistreTelQuel) {
    SESSION s;
    s.Ouvre_abc({Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un", 'X')});
    EXPECT_EQ(s.Lance(), -1);
    const std::string avant = s.simule->Texte_ecran();
    std::vector<std::uint8_t> attributs;
    for (int l = 1; l <= 25; ++l)
        for (int c = 1; c <= 80; ++c) attributs.push_back(s.Attribut(c, l));

    s.Touche(F(9));
    EXPECT_EQ(s.Lance(), -1);
    const std::string aide = s.simule->Texte_ecran();
    for (const char* mot : {"Ins", "F8", "Suppr", "F3", "F4", "F5", "F6", "F7", "F1", "F2", "F10", "PgPréc", "Échap", "Inser",
                            "X pointée", "@ rapprochée", "Case rouge", "Solde Carte", "Solde Net", "Solde Banque",
                            "Ctrl+F", "débit"})
        EXPECT_NE(aide.find(mot), std::string::npos) << mot;
    // La barre des touches et les soldes restent tels que le registre les montre.
    EXPECT_EQ(s.Cases(66, 2, 6), " Aide ");
    EXPECT_EQ(s.Cases(4, 23, 13), "Solde Carte =");
    EXPECT_EQ(s.Cases(18, 23, 9), "    20.00");

    s.Touche(F(3));  // n'importe quelle touche revient, sans agir
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->Texte_ecran(), avant);
    std::vector<std::uint8_t> apres;
    for (int l = 1; l <= 25; ++l)
        for (int c = 1; c <= 80; ++c) apres.push_back(s.Attribut(c, l));
    EXPECT_EQ(apres, attributs);
}

// Des montants de fichiers anciens trop grands pour leur colonne : "*********", le cadre
// intact, et F8 les garde entiers.
TEST(GrandMontant, CoupeASaColonne) {
    SESSION s;
    const std::vector<comptes::OPERATION> ops = {Op("01/01/98", 0, "Report"), Op("02/01/98", 1e12, "Enorme", 'X'),
                                                 Op("03/01/98", -3.5e37, "Abime")};
    s.Ouvre_abc(ops);
    s.Touche(bios::HAUT);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Ligne(8), "┼02/01/98┼*********┼  ┼       ┼Enorme    ┼                    ┼             ┼X ┼");
    EXPECT_EQ(s.Ligne(9), "│03/01/98│*********│  │       │Abime     │                    │             │  │");
    EXPECT_EQ(s.Ligne(23), "│  Solde Carte = ********* │ Solde Net = ********* │ Solde Banque =      0.00  │");
    s.Touche(F(8));
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    // Le montant s'édite en entier, en défilant dans ses neuf colonnes.
    EXPECT_EQ(s.Cases(11, 8, 10), "100000000┼");
    s.Touche(bios::ENTREE, 7);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_DOUBLE_EQ(Operations(s.Fichier("abc.$1"))[1].Montant(), 1e12);
}

// Une sonnerie dit pourquoi, un moment, en ligne 25 ; la ligne revient ensuite.
TEST(Refus, LaRaisonEnLigne25PourUnMoment) {
    struct CAS {
        const char* nom;
        const char* message;
    };
    for (CAS c : {CAS{"registre plein", "Registre plein : 600 opérations"}, {"nom refusé", "Nom d'usager refusé"}}) {
        SESSION s;
        const bool plein = std::string(c.nom) == "registre plein";
        if (plein) {
            s.Ouvre_abc(std::vector<comptes::OPERATION>(600, Op("01/02/98", 1, "Plein")));
            s.Touche(bios::INSER);
        } else {
            s.Entre("a/b");
        }
        s.temps_max_us = 500000;  // arrêté pendant le message
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        EXPECT_EQ(s.simule->sonneries, 1) << c.nom;
        EXPECT_NE(s.Ligne(25).find(c.message), std::string::npos) << s.Ligne(25);
        EXPECT_EQ(s.Attribut(40, 25), 79) << c.nom;
        s.temps_max_us = -1;  // le message passe : la ligne 25 revient
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        EXPECT_EQ(s.Ligne(25).find(c.message), std::string::npos) << s.Ligne(25);
        EXPECT_EQ(s.Cases(1, 25, 5), "  Le ") << c.nom;
        if (plein) {
            EXPECT_EQ(s.Cases(70, 25, 9), "600 / 600");
        }
    }
}

// Le nom tapé avec des blancs autour est le même usager, pour lire comme pour écrire.
TEST(NomUsager, BlancsAutourRetires) {
    SESSION s;
    s.Usager_existant("abc", {"Courant"});
    s.Compte_existant("abc.$1", {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un")});
    s.Entre(" abc");
    s.Touche(F(3));
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Cases(31, 25, 8), "abc     ");
    EXPECT_EQ(Operations(s.Fichier("abc.$1")).size(), 2u);
    EXPECT_TRUE(s.Existe("abc.$1s"));
    EXPECT_FALSE(s.Existe(" abc.$1"));

    SESSION t;
    t.Nouvel_usager(" xyz  ");
    t.Entre("Courant");
    t.Touche(F(10));
    EXPECT_EQ(t.Lance(), 0);
    EXPECT_EQ(t.Fichier("xyz.bib"), Nom_enregistre("Courant"));
    EXPECT_TRUE(t.Existe("xyz.$1"));
    EXPECT_FALSE(t.Existe(" xyz  .bib"));
}

// Une fin imposée pendant Ins sauve le compte sans l'opération ouverte.
TEST(FinImposee, PendantInsNiLigneVideNiMoitieDOperation) {
    const std::vector<comptes::OPERATION> ops = {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un")};
    struct CAS {
        const char* nom;
        std::vector<const char*> tape;  // champs confirmés, puis un début de champ
        const char* debut;
        std::size_t enregistrements;
    };
    const CAS cas[] = {
        {"ligne ouverte vide", {}, "", 2},
        {"moitié d'opération", {"15", "12"}, "CB", 2},
        {"après une confirmée", {"15", "12", "", "", "", "", "", "", "16"}, "", 3},
    };
    for (const CAS& c : cas) {
        SESSION s;
        s.Ouvre_abc(ops);
        s.Touche(bios::INSER);
        for (const char* champ : c.tape) s.Entre(champ);
        s.Tape(c.debut);
        s.Demande_fin();
        EXPECT_EQ(s.Lance(), 0) << c.nom;
        const auto disque = Operations(s.Fichier("abc.$1"));
        ASSERT_EQ(disque.size(), c.enregistrements) << c.nom;
        for (const auto& op : disque) EXPECT_FALSE(op.date.Texte().empty()) << c.nom;
        EXPECT_EQ(s.Fichier("abc.$1s"), Octets(ops)) << c.nom;
    }
}

}  // namespace
