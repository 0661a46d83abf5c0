/*
 * Checks the game's shapes by drawing them on a simulated machine and reading the pixels back.
 * Tests build shapes, call their drawing methods, then compare the screen image with the expected
 * box and colours. The shapes share the global count NB_FORMES, and their lifetimes decide when
 * graphics mode opens and closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "BRIQUE.h"
#include "CERCLE.h"
#include "RECTANG.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/touches_bios.h"

namespace {

using namespace briques;
using pc::simule::IMAGE;
using pc::simule::SIMULE;

// Chaque essai part d'une machine neuve, sans forme vivante.
class Formes : public ::testing::Test {
protected:
    // The count is global and outlives a test, so a shape left undestroyed would otherwise falsify
    // the next test's start.
    Formes() { NB_FORMES = 0; }
    SIMULE s;
};

// Plus petit rectangle qui contient tout ce qui n'est pas noir ; vide : gauche > droite.
struct BOITE {
    // The bounds start inverted and off the screen, so the first lit pixel replaces all four and a
    // black image stays equal to BOITE{}.
    int gauche = 640, haut = 480, droite = -1, bas = -1;
    bool operator==(const BOITE&) const = default;
};

BOITE Boite_allumee(const IMAGE& image) {
    BOITE b;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (image.Pixel(x, y) != pc::BLACK) {
                b.gauche = std::min(b.gauche, x), b.droite = std::max(b.droite, x);
                b.haut = std::min(b.haut, y), b.bas = std::max(b.bas, y);
            }
    return b;
}

TEST_F(Formes, UnRectangleDessineEtEffaceExactementSaSurface) {
    RECTANGLE r(10, 20, 5, 4, pc::RED, pc::WHITE, pc::SOLID_FILL);
    r.Dessine();
    IMAGE i = s.Image_graphique();
    // Width 5 from x 10 ends at 10 + 5 - 1 = 14, and height 4 from y 20 ends at 23.
    EXPECT_EQ(Boite_allumee(i), (BOITE{10, 20, 14, 23}));
    EXPECT_EQ(i.Pixel(10, 20), pc::WHITE);
    EXPECT_EQ(i.Pixel(14, 23), pc::WHITE);
    EXPECT_EQ(i.Pixel(11, 21), pc::RED);
    EXPECT_EQ(i.Pixel(13, 22), pc::RED);
    r.Efface();
    EXPECT_EQ(Boite_allumee(s.Image_graphique()), BOITE{});
}

TEST_F(Formes, UnCercleDessineEtEffaceSonDisque) {
    CERCLE c(100, 50, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    c.Dessine();
    IMAGE i = s.Image_graphique();
    EXPECT_EQ(Boite_allumee(i), (BOITE{94, 44, 106, 56}));
    EXPECT_EQ(i.Pixel(100, 50), pc::GREEN);
    c.Efface();
    EXPECT_EQ(Boite_allumee(s.Image_graphique()), BOITE{});
}

TEST_F(Formes, DeplaceSansDeplacementNeDessineRien) {
    RECTANGLE r(10, 20, 5, 4, pc::RED, pc::WHITE, pc::SOLID_FILL);
    r.Fixe_deplacement(0, 0);
    r.Deplace();
    // The rectangle is not drawn yet, so a Deplace that redrew it in place would light pixels
    // here.
    EXPECT_EQ(Boite_allumee(s.Image_graphique()), BOITE{});
    EXPECT_EQ(r.Valeur_X(), 10);
    r.Dessine();
    r.Fixe_deplacement(3, -2);
    r.Deplace();
    // Columns 10..14 become 13..17 and rows 20..23 become 18..21; pixels left at the old place
    // would widen the box.
    EXPECT_EQ(Boite_allumee(s.Image_graphique()), (BOITE{13, 18, 17, 21}));
}

TEST_F(Formes, LeGraphiqueSOuvreUneFoisEtSeFermeAvecLaDerniereForme) {
    {
        RECTANGLE a(0, 0, 4, 4, pc::RED, pc::WHITE, pc::SOLID_FILL);
        EXPECT_TRUE(s.graphique_ouvert);
        a.Dessine();
        RECTANGLE b(10, 10, 4, 4, pc::RED, pc::WHITE, pc::SOLID_FILL);
        EXPECT_EQ(NB_FORMES, 2);
        // Une seconde ouverture aurait effacé le tampon.
        EXPECT_EQ(s.Image_graphique().Pixel(0, 0), pc::WHITE);
    }
    EXPECT_EQ(NB_FORMES, 0);
    EXPECT_FALSE(s.graphique_ouvert);
    ASSERT_EQ(s.images_fermees.size(), 1u);
    EXPECT_EQ(s.images_fermees[0].Pixel(0, 0), pc::WHITE);
    CERCLE c(50, 50, 3, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    EXPECT_TRUE(s.graphique_ouvert);
}

TEST_F(Formes, SansGraphiqueLeMessagePuisUneToucheEtLeStatut1) {
    s.graphique_possible = false;
    s.Touche(pc::bios::Caractere('x'));
    // The failing constructor ends the simulated program, and Execute turns that exit into a
    // status to check.
    int statut = pc::simule::Execute(s, [] { CERCLE c(50, 50, 3, pc::GREEN, pc::WHITE, pc::SOLID_FILL); });
    EXPECT_EQ(statut, 1);
    EXPECT_TRUE(s.Script_vide());
    EXPECT_EQ(s.sortie_standard, std::string("Erreur graphique: ") + pc::grapherrormsg(pc::grNotDetected) +
                                     "\nFrappez une touche pour stopper:\n");
}

TEST_F(Formes, ConstructionDUneBrique) {
    struct CAS {
        std::int16_t demande, max;
        fill_patterns motif;
    } cas[] = {{5, 3, pc::SOLID_FILL}, {3, 3, pc::SOLID_FILL}, {2, 2, pc::SLASH_FILL},
               {1, 1, pc::LTSLASH_FILL}, {0, 0, pc::XHATCH_FILL}, {-1, -1, pc::XHATCH_FILL}};
    // Requests above 3 are capped, so 5 gives 3. The pattern follows the capped count and replaces
    // the XHATCH_FILL passed in, except at 0 and below.
    for (const CAS& c : cas) {
        BRIQUE b(0, 0, 32, 25, pc::BLUE, pc::WHITE, pc::XHATCH_FILL, c.demande);
        EXPECT_EQ(b.Valeur_Max_impacts(), c.max) << c.demande;
        EXPECT_EQ(b.Valeur_Impacts(), 0);
        EXPECT_EQ(b.Valeur_Motif(), c.motif) << c.demande;
    }
}

}  // namespace
