/*
 * Checks the winner's announcement and the score column by reading back the simulated screen. Each
 * test creates its SIMULE before drawing, then compares lines, colours, elapsed time or rings.
 */
#include "yams/affichage.h"

#include <gtest/gtest.h>

#include "pc/backends/simule/simule.h"
#include "pc/texte/console.h"

namespace {

using namespace yams;

// On a blank line the search gives npos, and npos + 1 wraps to 0: the result is empty.
std::string Sans_blancs_fin(std::string l) { return l.substr(0, l.find_last_not_of(' ') + 1); }

// Personne n'a marqué de point : l'égalité générale va au premier joueur.
TEST(Affichage, GagnantQuandPersonneNADePoints) {
    pc::simule::SIMULE s;
    PARTIE p;
    p.nb_joueurs = 2;
    p.noms_joueurs[0] = "ALICE";
    p.noms_joueurs[1] = "IBM PC";
    for (int j = 1; j <= 2; ++j) Calcule_totaux(p.feuille, j);
    Annonce_gagnant(p);
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(24)), "Le gagnant est: ALICE");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(25)), "+++   FIN DU JEU   +++");
    EXPECT_EQ(s.temps_us, 500000);
}

TEST(Affichage, ScoresDUnJoueurDansSaColonne) {
    pc::simule::SIMULE s;
    Dessine_feuille();
    PARTIE p;
    p.joueur = 4;
    p.feuille(AS, 4) = 3;
    // A crossed box must show 0, while the empty TROIS keeps its dots.
    p.feuille(DEUX, 4) = -1;
    p.feuille(YAM, 4) = 150;
    Affiche_scores(p);
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(2)), "AS..........1│...│...│...│  3│...│...│1      1");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(3)), "DEUX........2│...│...│...│  0│...│...│2");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(4)), "TROIS.......3│...│...│...│...│...│...│3");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(16)), "YAM.........C│...│...│...│150│...│...│C");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(9)), "TOTAL DU HAUT│...│...│...│  3│...│...│");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(19)), "TOTAL DU BAS.│...│...│...│150│...│...│");
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(20)), "BONUS DU HAUT│...│...│...│  0│...│...│");
    // 3 + 150 = 153: the crossed DEUX takes nothing away.
    EXPECT_EQ(Sans_blancs_fin(s.Ligne(21)), "GRAND TOTAL..│...│...│...│153│...│...│");
    EXPECT_EQ(s.Attribut(29, 2), 0x0F);
    EXPECT_EQ(pc::Attribut_texte(), 0x07);
    EXPECT_EQ(s.sonneries, 1);
}

}  // namespace
