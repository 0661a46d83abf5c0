// Les contrôles d'un registre d'aujourd'hui : opérations rapprochées protégées, F6 contre
// le relevé, annulation, solde courant (Tab), tri par date (Ctrl+F puis T).
#include <gtest/gtest.h>

#include <cstring>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

constexpr std::uint16_t CTRL_F = 0x2106;
constexpr std::uint16_t ALT_RETOUR_ARRIERE = 0x0E00;

std::vector<comptes::OPERATION> Lues(const std::string& octets) {
    std::vector<comptes::OPERATION> ops(octets.size() / comptes::TAILLE_OPERATION);
    std::memcpy(ops.data(), octets.data(), ops.size() * comptes::TAILLE_OPERATION);
    return ops;
}

std::vector<std::string> Categories(const std::string& octets) {
    std::vector<std::string> c;
    for (const auto& op : Lues(octets)) c.push_back(op.categorie.Texte());
    return c;
}

// Le report rapproché, une coche, une ouverte, une rapprochée (la courante, ligne 10).
// Solde Banque 70, coché en plus 50 : le relevé proposé est 120.
class QUATRE : public ::testing::Test {
protected:
    void SetUp() override {
        // Tels que le registre les sauve : la suite marquée depuis le début porte son fanion.
        for (int k : {0, 1}) ops[k].Fixe_drapeau(comptes::DRAPEAU_SUITE);
        s.Ouvre_abc(ops);
    }
    bool Ligne_25_dit(const std::string& texte) const { return s.Ligne(25).find(texte) != std::string::npos; }
    std::vector<comptes::OPERATION> ops = {Op("01/01/98", 100, "Report", '@'), Op("05/01/98", 50, "Un", 'X'),
                                           Op("03/01/98", 20, "Deux"), Op("04/01/98", -30, "Trois", '@')};
    SESSION s;
};

TEST_F(QUATRE, UneOperationRapprocheeSeChangeApresConfirmation) {
    for (std::uint16_t touche : {F(3), F(8), bios::SUPPR}) {
        SESSION t;  // le dossier courant est le sien le temps d'un tour
        t.Ouvre_abc(ops);
        t.Touche(touche);
        EXPECT_EQ(t.Lance(), -1);
        EXPECT_NE(t.Ligne(25).find("Opération rapprochée : la modifier (O/N) ?"), std::string::npos) << touche;
        t.Tape("n");
        t.Touche(F(10));
        EXPECT_EQ(t.Lance(), 0) << touche;
        EXPECT_EQ(t.Fichier("abc.$1"), Octets(ops)) << touche;
    }
    // Confirmée : la suppression suit son cours, avec sa propre question.
    s.Touche(bios::SUPPR);
    s.Tape("o");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_TRUE(Ligne_25_dit("Effacer (O/N) ?"));
    s.Tape("o");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(Categories(s.Fichier("abc.$1")), (std::vector<std::string>{"Report", "Un", "Deux"}));
}

TEST_F(QUATRE, F6DemandeLeSoldeDuReleveEtDitLEcart) {
    s.Touche(F(6));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_TRUE(Ligne_25_dit("Solde du relevé :"));
    EXPECT_EQ(Sans_blancs(s.Cases(44, 25, 12)), "120.00");
    s.Entre("107,5");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_TRUE(Ligne_25_dit("Écart : -12.50 - rapprocher quand même (O/N) ?")) << s.Ligne(25);
    s.Tape("n");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(78, 8, 1), "X");
    // Le solde proposé, accepté : rapproché sans question.
    s.Touche(F(6));
    s.Touche(bios::ENTREE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(Lues(s.Fichier("abc.$1"))[1].Marque(), '@');
    EXPECT_EQ(s.Cases(69, 23, 9), "   120.00");
}

TEST_F(QUATRE, F6SurUnEcartAccepteEtSansCoche) {
    s.Touche(F(6));
    s.Entre("107.50");
    s.Tape("o");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(78, 8, 1), "@");
    s.Touche(F(6));
    s.temps_max_us = 500000;
    s.Lance();
    EXPECT_TRUE(Ligne_25_dit("Aucune opération cochée (X) à rapprocher")) << s.Ligne(25);
}

// Alt+Retour arrière défait le dernier changement, puis celui d'avant ; Ctrl+F puis U aussi.
TEST_F(QUATRE, AnnulerDefaitLesChangementsUnAUn) {
    s.Touche(bios::HAUT);
    s.Touche(F(3));          // Deux cochée
    s.Touche(bios::SUPPR);
    s.Tape("o");             // Deux supprimée
    s.Touche(ALT_RETOUR_ARRIERE);
    s.temps_max_us = 500000;
    s.Lance();
    EXPECT_TRUE(Ligne_25_dit("Annulé : suppression du 03/01/98")) << s.Ligne(25);
    s.temps_max_us = -1;
    s.Touche(CTRL_F);
    s.Tape("u");             // la coche défaite
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops));
    EXPECT_EQ(s.Cases(2, 9, 8), "03/01/98");
}

TEST_F(QUATRE, AnnulerSansRienAAnnulerLeDit) {
    s.Touche(ALT_RETOUR_ARRIERE);
    s.temps_max_us = 500000;
    s.Lance();
    EXPECT_TRUE(Ligne_25_dit("Rien à annuler depuis la dernière sauvegarde")) << s.Ligne(25);
    EXPECT_EQ(s.simule->sonneries, 1);
}

// Un ajout défait, puis F1 (une sauvegarde) : ce qui précède ne se défait plus.
TEST_F(QUATRE, AnnulerUnAjoutPuisRienAvantLaSauvegarde) {
    s.Touche(bios::INSER);
    s.Entre("6");
    s.Touche(bios::ENTREE, 7);
    s.Touche(bios::ECHAP);   // fin des ajouts
    s.Touche(ALT_RETOUR_ARRIERE);
    s.Touche(bios::ESPACE);  // efface le message
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(70, 25, 9), "  4 /   4");
    s.Touche(F(3), 1);       // Trois est rapprochée : on ne la change pas
    s.Tape("n");
    s.Touche(F(1));
    s.Touche(bios::ECHAP);
    s.Touche(ALT_RETOUR_ARRIERE);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops));
}

// Tab : la colonne des notes montre le solde après chaque opération, et revient.
TEST_F(QUATRE, TabMontreLeSoldeCourant) {
    s.Touche(bios::TAB);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(65, 5, 5), "Solde");
    const char* attendus[] = {"       100.00", "       150.00", "       170.00", "       140.00"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Cases(64, 7 + k, 13), attendus[k]) << k;
    s.Touche(bios::TAB);
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(s.Cases(65, 5, 5), "Notes");
    EXPECT_EQ(s.Cases(64, 8, 13), std::string(13, ' '));
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(ops));
}

// Ctrl+F puis T : dans l'ordre des dates, ceux d'un même jour dans leur ordre, le report en
// tête ; N ne change rien, et le tri s'annule comme le reste.
TEST(Tri, ParDateStableReportEnTete) {
    const std::vector<comptes::OPERATION> ops = {Op("10/01/98", 100, "Report"), Op("05/01/98", 1, "A"),
                                                 Op("04/01/98", 2, "B1"),      Op("03/01/98", 3, "C"),
                                                 Op("04/01/98", 4, "B2"),      Op("31/12/97", 5, "Z")};
    SESSION s;
    s.Ouvre_abc(ops);
    s.Touche(CTRL_F);
    s.Tape("t");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_NE(s.Ligne(25).find("Trier par date (O/N) ?"), std::string::npos);
    s.Tape("n");
    s.Touche(CTRL_F);
    s.Tape("to");
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_EQ(Categories(s.Fichier("abc.$1")), (std::vector<std::string>{"Report", "Z", "C", "B1", "B2", "A"}));
    EXPECT_EQ(s.Cases(32, 8, 1), "Z");

    SESSION t;
    t.Ouvre_abc(ops);
    t.Touche(CTRL_F);
    t.Tape("to");
    t.Touche(ALT_RETOUR_ARRIERE);
    t.Touche(F(10));
    EXPECT_EQ(t.Lance(), 0);
    EXPECT_EQ(Categories(t.Fichier("abc.$1")), (std::vector<std::string>{"Report", "A", "B1", "C", "B2", "Z"}));
}

}  // namespace
