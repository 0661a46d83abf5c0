// F5 : la recherche d'une opération, règles en table puis sessions sur le pilote simulé.
#include <gtest/gtest.h>

#include "comptes/registre/recherche.h"
#include "comptes/tests/session.h"

namespace {

using namespace essais;

comptes::OPERATION Complete(const char* date, double montant, const char* type, const char* numero,
                            const char* categorie, const char* tiers, const char* notes) {
    comptes::OPERATION op = Op(date, montant, "", ' ');
    op.type.Fixe(pc::Cp437(type));
    op.numero.Fixe(pc::Cp437(numero));
    op.categorie.Fixe(pc::Cp437(categorie));
    op.tiers.Fixe(pc::Cp437(tiers));
    op.notes.Fixe(pc::Cp437(notes));
    return op;
}

TEST(Recherche, ChaqueChampSeTrouveSansEgardALaCasseNiAuxAccents) {
    const comptes::OPERATION op = Complete("14/07/98", -1234.5, "CB", "004711", "Vacances", "Hôtel Thérèse", "Été à Noël");
    struct CAS {
        const char* texte;
        bool trouve;
    } cas[] = {{"07/98", true},  {"-1234.50", true}, {"1234.5", true}, {"cb", true},       {"4711", true},
               {"VACANCES", true}, {"hotel", true},  {"THERESE", true}, {"ete a noel", true}, {"ÉTÉ", true},
               {"êtè", true},     {"12345", false},  {"98cb", false},   {"theresev", false}, {"x", false},
               // la virgule française vaut le point du montant affiché
               {"1234,50", true}, {"-1234,5", true}, {"34,50", true},   {"12,34", false}};
    for (const CAS& c : cas) EXPECT_EQ(comptes::Operation_contient(op, pc::Cp437(c.texte)), c.trouve) << c.texte;
    // Ailleurs que dans le montant, la virgule reste une virgule.
    const comptes::OPERATION pesee = Complete("14/07/98", 3, "", "", "", "", "2,5 kg");
    EXPECT_TRUE(comptes::Operation_contient(pesee, pc::Cp437("2,5 kg")));
    EXPECT_TRUE(comptes::Operation_contient(pesee, pc::Cp437("3,00")));
    EXPECT_EQ(comptes::Sans_accents(pc::Cp437("ÇüéâäàåçêëèïîìÄÅÉôöòûùÿÖÜáíóúñÑ")), "cueaaaaceeeiiiaaeooouuyouaiounn");
    EXPECT_EQ(comptes::Sans_accents(pc::Cp437("£ß")), pc::Cp437("£ß"));
}

// Quatre opérations, la dernière courante à l'ouverture.
class TROUVE : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ouvre_abc({Complete("01/01/98", 100, "", "", "Report", "", ""),
                     Complete("02/01/98", -12.5, "CB", "", "Repas", "Café Müller", ""),
                     Complete("03/01/98", -800, "CH", "1234", "Loyer", "Régie", "janvier"),
                     Complete("04/02/98", -800, "CH", "1235", "Loyer", "Régie", "février")});
    }
    void Cherche(const std::string& texte) {
        s.Touche(F(5));
        s.Entre(texte);
    }
    std::string Indicateur() const { return s.Cases(70, 25, 9); }
    SESSION s;
};

TEST_F(TROUVE, LaQuestionSurLaLigne25PuisLOperationTrouveeDevientCourante) {
    s.Touche(F(5));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(2, 25, 9), "Trouver :");
    EXPECT_EQ(s.Colonne_curseur(), 12);
    EXPECT_EQ(s.Attribut(12, 25), 0x71);
    s.Entre("MULLER");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  2 /   4");
    EXPECT_EQ(s.Ligne_curseur(), 8);
    EXPECT_EQ(s.Attribut(1, 8), 14);   // la ligne courante
    EXPECT_EQ(s.Attribut(1, 10), 8);   // l'ancienne ne l'est plus
    EXPECT_EQ(s.Cases(31, 25, 3), "abc");  // la ligne d'état revient
    EXPECT_EQ(s.simule->sonneries, 0);
}

TEST_F(TROUVE, LaRechercheRepartApresLaCouranteEtRepasseParLeDebut) {
    Cherche("loyer");  // depuis la 4, en repassant par le début : la 3
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  3 /   4");
    // Le texte cherché est offert de nouveau : Entrée seule trouve la suivante.
    s.Touche(F(5));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(12, 25, 20), "loyer               ");
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  4 /   4");
    Cherche("janvier");  // seule la 3 : trouvée en repassant
    Cherche("janvier");  // la courante elle-même, en dernier
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  3 /   4");
}

// Le texte offert à nouveau est remplacé par la première touche tapée, même plus court ;
// après un déplacement, on le corrige en place.
TEST_F(TROUVE, LaPremiereToucheRemplaceLeTexteOffert) {
    Cherche("loyer");
    s.Touche(F(5));
    s.Tape("café");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(12, 25, 20), "café                ");
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  2 /   4");
    s.Touche(F(5));
    s.Touche(bios::FIN);
    s.Tape(" m");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(12, 25, 20), "café m              ");
    s.Touche(bios::ENTREE);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Indicateur(), "  2 /   4");
    EXPECT_EQ(s.simule->sonneries, 0);
}

TEST_F(TROUVE, IntrouvableSonneLeDitEnLigne25EtLaisseLaVue) {
    EXPECT_EQ(s.Lance(), -1);
    const std::string avant = s.simule->Texte_ecran();
    Cherche("pharmacie");
    s.temps_max_us = 500000;  // arrêté pendant le message
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->sonneries, 1);
    EXPECT_NE(s.Ligne(25).find("Introuvable"), std::string::npos) << s.Ligne(25);
    EXPECT_EQ(s.Attribut(40, 25), 79);
    const std::string apres = s.simule->Texte_ecran();
    EXPECT_EQ(apres.substr(0, apres.rfind('\n')), avant.substr(0, avant.rfind('\n')));
    // La touche suivante rend la ligne d'état et fait son travail.
    s.temps_max_us = -1;
    s.Touche(bios::HAUT);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.Cases(31, 25, 3), "abc");
    EXPECT_EQ(Indicateur(), "  3 /   4");
}

TEST_F(TROUVE, EchapDansLaQuestionNeChercheRien) {
    EXPECT_EQ(s.Lance(), -1);
    const std::string avant = s.simule->Texte_ecran();
    s.Touche(F(5));
    s.Tape("loyer");
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(s.simule->Texte_ecran(), avant);
    EXPECT_EQ(s.simule->sonneries, 0);
}

TEST(Trouve, LaVueSeDeplaceCommeHautEtBasLaDeplaceraient) {
    SESSION s;
    s.Usager_existant("abc", {"Courant"});
    std::vector<comptes::OPERATION> ops;
    for (int j = 1; j <= 40; ++j) ops.push_back(Op("01/01/98", j, j == 5 ? "Cible" : ""));
    s.Compte_existant("abc.$1", ops);
    s.Entre("abc");
    s.Touche(F(5));
    s.Entre("cible");
    EXPECT_EQ(s.Lance(), -1);
    // De la 40 (ligne 20) à la 5 : la table défile, la 5 en haut, les suivantes dessous.
    EXPECT_EQ(s.Cases(70, 25, 9), "  5 /  40");
    EXPECT_EQ(s.Ligne_curseur(), 7);
    EXPECT_EQ(s.Cases(32, 7, 5), "Cible");
    EXPECT_EQ(s.Cases(11, 21, 9), "    19.00");
}

}  // namespace
