// briques --partie sur le pilote simulé : vies, fin de partie, mur suivant, score compté,
// meilleurs scores écrits puis relus, fichier abîmé.
#include "JEU.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "dossier_temporaire.h"
#include "pc/backends/simule/simule.h"

namespace {

using namespace briques;
using pc::simule::SIMULE;

// Les scores dans le dossier de l'essai, le temps de l'essai.
class PARTIE_COMPLETE : public testing::Test {
protected:
    void SetUp() override {
        NB_FORMES = 0;
        setenv("XDG_DATA_HOME", std::filesystem::current_path().c_str(), 1);
        jeu.emplace();
    }
    void TearDown() override {
        Libere(*jeu);
        jeu.reset();
        unsetenv("XDG_DATA_HOME");
    }
    std::string Fichier_scores() {
        std::ifstream f(Chemin_scores());
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    }
    // La balle posée en (x, y), lancée selon (dx, dy).
    void Lance_de(int x, int y, int dx, int dy) {
        CERCLE& b = jeu->formes.balle;
        b.Fixe_deplacement(static_cast<std::int16_t>(x - b.Valeur_X()), static_cast<std::int16_t>(y - b.Valeur_Y()));
        b.Deplace();
        b.Fixe_deplacement(static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy));
        jeu->lancee = true;
    }
    ISSUE Jusqu_a_un_evenement(int passes = 2000) {
        for (int n = 0; n < passes; ++n)
            if (ISSUE i = Passe_partie(*jeu); i != ISSUE::CONTINUE) return i;
        return ISSUE::CONTINUE;
    }

    DOSSIER_TEMPORAIRE dossier;
    SIMULE s;
    std::optional<JEU> jeu;
};

TEST_F(PARTIE_COMPLETE, UneBalleManqueeCouteUneVieEtLaSuivanteAttendSurLaRaquette) {
    Commence(*jeu);
    EXPECT_EQ(s.Image_graphique().Pixel(530, 440), pc::GREEN);
    Lance_de(600, 425, 0, 3);
    EXPECT_EQ(Jusqu_a_un_evenement(), ISSUE::BALLE_PERDUE);
    EXPECT_EQ(jeu->reserves, RESERVES - 1);
    EXPECT_FALSE(jeu->lancee);
    const auto image = s.Image_graphique();
    EXPECT_EQ(image.Pixel(530, 440), pc::BLACK);  // la dernière réserve n'est plus dessinée
    EXPECT_EQ(image.Pixel(510, 440), pc::GREEN);
    EXPECT_EQ(jeu->formes.balle.Valeur_X(), jeu->formes.raquette.Valeur_X() + jeu->formes.raquette.Valeur_L() / 2);
    // Rien ne bouge avant Espace, puis la balle repart vers le haut.
    for (int n = 0; n < 50; ++n) EXPECT_EQ(Passe_partie(*jeu), ISSUE::CONTINUE);
    EXPECT_EQ(jeu->formes.balle.Valeur_Y(), 412);
    s.Touche_a(s.temps_us + 1000, 0x3920);  // Espace, lu par une passe comme en jeu
    for (int n = 0; n < 50 && !jeu->lancee; ++n) Passe_partie(*jeu);
    EXPECT_TRUE(jeu->lancee);
    EXPECT_LT(jeu->formes.balle.Valeur_DY(), 0);
}

TEST_F(PARTIE_COMPLETE, CoupsEtBriqueCassee) {
    Commence(*jeu);
    // Sous la brique de la rangée du bas, colonne 0, la balle monte trois fois.
    for (int coup = 1; coup <= 3; ++coup) {
        const int avant = jeu->score;
        Lance_de(16, 212, 0, -3);
        for (int n = 0; n < 20 && jeu->score == avant; ++n) Passe_partie(*jeu);
        EXPECT_EQ(jeu->score - avant, coup < 3 ? POINTS_COUP : POINTS_COUP + POINTS_BRIQUE) << coup;
    }
    EXPECT_EQ(jeu->formes.mur[RANGEES - 1][0]->Valeur_Impacts(), 3);
}

TEST_F(PARTIE_COMPLETE, LeMurDetruitEnAmeneUnAutreUnPeuPlusRapide) {
    jeu->coups_par_brique = 0;  // un mur sans coup à prendre : déjà détruit
    Commence(*jeu);
    EXPECT_EQ(Passe_partie(*jeu), ISSUE::MUR_DETRUIT);
    EXPECT_EQ(jeu->niveau, 2);
    EXPECT_FALSE(Mur_detruit(jeu->formes.mur));
    EXPECT_EQ(s.Image_graphique().Pixel(16, 12), pc::BLUE);  // redessiné
    s.Touche_a(s.temps_us + 1000, 0x3920);  // Espace, lu par une passe comme en jeu
    for (int n = 0; n < 50 && !jeu->lancee; ++n) Passe_partie(*jeu);
    EXPECT_EQ(jeu->formes.balle.Valeur_DY(), -4);  // au mur 1, -3
}

TEST_F(PARTIE_COMPLETE, DerniereVieFinDePartieScoreEnregistreEtRelu) {
    Commence(*jeu);
    jeu->reserves = 0;
    jeu->score = 1230;
    Lance_de(600, 425, 0, 3);
    EXPECT_EQ(Jusqu_a_un_evenement(), ISSUE::PARTIE_PERDUE);
    s.Tape("ZOE\r ");
    EXPECT_TRUE(Fin_de_partie(*jeu));
    EXPECT_EQ(Fichier_scores(), "1230 ZOE\n");
    ASSERT_EQ(Charge_scores().size(), 1u);
    // Une nouvelle partie repart de zéro, avec ses cinq réserves.
    Recommence(*jeu);
    EXPECT_EQ(jeu->score, 0);
    EXPECT_EQ(jeu->reserves, RESERVES);
    EXPECT_EQ(s.Image_graphique().Pixel(530, 440), pc::GREEN);
    // Un score trop bas pour les dix meilleurs ne demande pas de nom.
    std::string dix;
    for (int i = 0; i < 10; ++i) dix += std::to_string(5000 + i) + " J" + std::to_string(i) + "\n";
    std::filesystem::create_directories(Chemin_scores().parent_path());
    std::ofstream(Chemin_scores()) << dix;
    jeu->score = 40;
    s.Touche(0x011B);
    EXPECT_FALSE(Fin_de_partie(*jeu));
    EXPECT_EQ(Lit_scores(Fichier_scores()).size(), 10u);
    EXPECT_EQ(Lit_scores(Fichier_scores()).back().points, 5000);
}

TEST_F(PARTIE_COMPLETE, UnFichierAbimeNArretePasLeJeu) {
    std::filesystem::create_directories(Chemin_scores().parent_path());
    std::ofstream(Chemin_scores()) << "n'importe quoi\n\x01\x02\x03\n999999999999 X\n-5 Y\n50 BOB\n7 \n300 UN NOM BIEN TROP LONG\n";
    ASSERT_EQ(Charge_scores().size(), 1u);
    Commence(*jeu);
    jeu->score = 100;
    s.Tape("AL\r");
    s.Touche(0x011B);
    EXPECT_FALSE(Fin_de_partie(*jeu));
    EXPECT_EQ(Fichier_scores(), "100 AL\n50 BOB\n");
}

TEST(Scores, RangesDixAuPlusLesEgauxPlusAnciensDAbord) {
    std::vector<SCORE> s = Lit_scores("30 A\n10 B\n20 C\n");
    Ajoute_score(s, {20, "D"});
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].nom, "C");
    EXPECT_EQ(s[2].nom, "D");
    for (int i = 0; i < 12; ++i) Ajoute_score(s, {100 + i, "N"});
    EXPECT_EQ(s.size(), NB_MEILLEURS);
    EXPECT_EQ(s.front().points, 111);
    EXPECT_FALSE(Entre_aux_meilleurs(s, 100));
    EXPECT_TRUE(Entre_aux_meilleurs(s, 103));
    EXPECT_EQ(Lit_scores(Texte_scores(s)).size(), s.size());
}

}  // namespace
