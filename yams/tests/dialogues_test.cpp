// Les questions d'un tour humain, jouées seules sur le pilote simulé.
#include "yams/dialogues.h"

#include <gtest/gtest.h>

#include <functional>

#include "pc/backends/simule/simule.h"
#include "pc/texte/touches_bios.h"

namespace {

using namespace yams;
using pc::simule::SIMULE;

class Dialogue : public testing::Test {
protected:
    // Rend 0 quand la question s'arrête d'elle-même, -1 si elle redemande une touche.
    int Deroule(const std::function<void()>& question) { return pc::simule::Execute(s, question); }

    // Les faces que donnent les tirages suivants d'un hasard semé comme la partie.
    std::vector<std::uint8_t> Tirages(int combien) {
        HASARD h;
        h.Seme(GRAINE);
        std::vector<std::uint8_t> faces;
        for (int k = 0; k < combien; ++k) faces.push_back(h.Tire_de());
        return faces;
    }

    std::string Ligne_25() const {
        std::string l = s.Ligne(25);
        return l.substr(0, l.find_last_not_of(' ') + 1);
    }

    void SetUp() override {
        p.joueur = 1;
        p.nb_joueurs = 1;
        p.hasard.Seme(GRAINE);
        Premier_lancer(p);
    }

    static constexpr std::uint32_t GRAINE = 424242;
    SIMULE s;
    PARTIE p;
};

TEST_F(Dialogue, ZeroGardeLePremierLancer) {
    const DES premier = p.des;
    s.Tape("70");  // 7 n'est pas une réponse
    EXPECT_EQ(Deroule([&] { Demande_combien(p); }), 0);
    EXPECT_EQ(p.nb_lancers, 1);
    EXPECT_EQ(p.des, premier);
    EXPECT_EQ(Ligne_25(), " COMBIEN DE DES RELANCEZ-VOUS? 0");
}

TEST_F(Dialogue, DeuxRelancesPuisLaQuestionNeRevientPas) {
    const std::vector<std::uint8_t> t = Tirages(9);
    s.Tape("213" "245");
    EXPECT_EQ(Deroule([&] { Demande_combien(p); }), 0);
    EXPECT_TRUE(s.Script_vide());
    EXPECT_EQ(p.nb_lancers, 3);
    // Premier lancer t0..t4 ; les dés 1 et 3 prennent t5 et t6, puis 4 et 5 prennent t7 et t8.
    EXPECT_EQ(p.des, (DES{t[5], t[1], t[6], t[7], t[8]}));
    EXPECT_EQ(Ligne_25(), " LESQUELS 2 RELANCER ?  4 5");
}

TEST_F(Dialogue, CinqRelanceToutSansDemanderLesquels) {
    const std::vector<std::uint8_t> t = Tirages(10);
    s.Tape("5");
    s.Tape("0");
    EXPECT_EQ(Deroule([&] { Demande_combien(p); }), 0);
    EXPECT_EQ(p.nb_lancers, 2);
    EXPECT_EQ(p.des, (DES{t[5], t[6], t[7], t[8], t[9]}));
    EXPECT_EQ(Ligne_25(), " COMBIEN DE DES RELANCEZ-VOUS? 0");
}

TEST_F(Dialogue, UnDeNommeDeuxFoisNeSeRelanceQuUneFois) {
    const std::vector<std::uint8_t> t = Tirages(6);
    s.Tape("2" "063" "3" "0");
    EXPECT_EQ(Deroule([&] { Demande_combien(p); }), 0);
    EXPECT_EQ(p.des, (DES{t[0], t[1], t[5], t[3], t[4]}));
    EXPECT_EQ(p.hasard.Etat(), [] {
        HASARD h;
        h.Seme(GRAINE);
        for (int k = 0; k < 6; ++k) h.Tire(6);
        return h.Etat();
    }());
}

// La lettre se tape aussi en minuscule, et se montre en capitale comme sur la feuille.
TEST_F(Dialogue, CaseEnMinusculeAussi) {
    s.Tape("eE0b");
    EXPECT_EQ(Deroule([&] { Demande_case(p); }), 0);
    EXPECT_EQ(p.case_jouee, MAXI);
    EXPECT_EQ(Ligne_25(), " OU PLACER LE RESULTAT? B");
}

// Le code de balayage d'Alt+N (0x31) est celui du caractère '1', celui de Fin (0x4F) de 'O' :
// une touche sans caractère ne doit pas répondre à leur place.
TEST_F(Dialogue, ToucheSansCaractereIgnoreeToutEntiere) {
    s.Touche(pc::bios::Alt_lettre('n'));
    s.Touche(pc::bios::FIN);
    s.Tape("D");
    EXPECT_EQ(Deroule([&] { Demande_case(p); }), 0);
    EXPECT_EQ(p.case_jouee, CHANCE);
    s.Touche(pc::bios::FIN);
    s.Tape("n");
    EXPECT_EQ(Deroule([&] { EXPECT_FALSE(Demande_rejouer()); }), 0);
}

TEST_F(Dialogue, CasePleineRedemandeeYamMarqueAccepte) {
    p.feuille(AS, 1) = 3;
    p.feuille(FULL, 1) = -1;
    p.feuille(YAM, 1) = 50;
    s.Tape("19C");
    EXPECT_EQ(Deroule([&] { Demande_case(p); }), 0);
    EXPECT_EQ(p.case_jouee, YAM);
    p.feuille(YAM, 1) = -1;
    s.Tape("CD");
    EXPECT_EQ(Deroule([&] { Demande_case(p); }), 0);
    EXPECT_EQ(p.case_jouee, CHANCE);
}

}  // namespace
