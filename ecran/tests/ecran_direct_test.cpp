/*
 * Checks direct screen writing, cursor placement and colours against a simulated PC. Tests that
 * touch the screen first create a SIMULE; the ecran calls then act on its video memory and
 * console, and the results are read back through that object or the pc functions. The offset test
 * needs no machine, being plain arithmetic.
 */
#include <gtest/gtest.h>

#include "ecran/ecran.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"

namespace {

using pc::simule::SIMULE;

TEST(Ecran, OffsetDesCoins) {
    struct CAS { int colonne, ligne, offset; };
    // Two bytes per cell, 160 per line, positions from 1: (80, 25) gives 24 * 160 + 79 * 2 = 3998.
    for (CAS c : {CAS{1, 1, 0}, {80, 1, 158}, {1, 25, 3840}, {80, 25, 3998}})
        EXPECT_EQ(ecran::Offset_ecran(c.colonne, c.ligne), c.offset) << c.colonne << "," << c.ligne;
}

TEST(Ecran, EcritXyContinueALaLigneSuivanteSansBougerLeCurseur) {
    SIMULE s;
    pc::Va_xy(10, 10);
    ecran::Ecrit_xy(79, 1, "abc", 15);
    EXPECT_EQ(s.Ligne(1).substr(78), "ab");
    EXPECT_EQ(s.Caractere(1, 2), 'c');
    EXPECT_EQ(s.Attribut(1, 2), 15);
    EXPECT_EQ(pc::Colonne_console(), 10);
    EXPECT_EQ(pc::Attribut_texte(), 7);
}

TEST(Ecran, EcritXySArreteAuBoutDeLaPage) {
    SIMULE s;
    // From offset 3998, 200 characters would need 400 bytes; writing has to stop at 4096, where
    // page 1 begins.
    ecran::Ecrit_xy(80, 25, std::string(200, 'z'), 15);
    EXPECT_EQ(s.Caractere(80, 25), 'z');
    // Les 96 octets cachés de la page, pas au-delà.
    EXPECT_EQ(pc::Memoire_video()[4096], ' ');
}

TEST(Ecran, PlaceCurseurIgnoreLesPositionsHorsEcran) {
    SIMULE s;
    ecran::Place_curseur(10, 5);
    for (auto [c, l] : {std::pair{81, 1}, {0, 5}, {10, 26}}) ecran::Place_curseur(c, l);
    EXPECT_EQ(pc::Colonne_console(), 10);
    EXPECT_EQ(pc::Ligne_console(), 5);
}

TEST(Ecran, CouleursDonneLAttributCourant) {
    SIMULE s;
    struct CAS { int texte, fond, attribut; };
    // Chaque ligne part de l'attribut laissé par la précédente.
    for (CAS c : {CAS{14, 1, 0x1E}, {17, 4, 0xC1}, {7, 0, 0x07}, {15, 12, 0x4F}}) {
        // Text 17 is colour 1 plus the blink bit: 0x80 + 0x40 + 1 = 0xC1. Background 12 keeps its
        // low three bits, 4, hence 0x4F.
        ecran::Couleurs(c.texte, c.fond);
        EXPECT_EQ(pc::Attribut_texte(), c.attribut) << c.texte << " sur " << c.fond;
    }
}

TEST(Ecran, CurseurVisibleOuCache) {
    SIMULE s;
    ecran::Curseur(false);
    EXPECT_FALSE(pc::Curseur_visible(pc::Ecran()));
    ecran::Curseur(true);
    EXPECT_TRUE(pc::Curseur_visible(pc::Ecran()));
}

}  // namespace
