/*
 * Drives the console routines against a simulated machine and reads back what they left there.
 * Each test builds a SIMULE, moves the cursor or queues keys, makes the console calls, then
 * compares screen rows, attributes, cursor position, bell count or virtual time. Coordinates are
 * 1-based, column before row. Ligne gives a row as UTF-8 text, so substr counts bytes, not
 * columns.
 */
#include "pc/console.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pc/backends/simule/simule.h"
#include "pc/ecran_texte.h"
#include "pc/programme.h"
#include "pc/touches_bios.h"

namespace {

using pc::simule::SIMULE;

TEST(Console, RetourALaLigneEnColonne80EtDefilementEnBas) {
    SIMULE s;
    pc::Va_xy(79, 25);
    pc::Fixe_attribut_texte(0x1E);
    pc::Ecrit_console("abc");
    // "a" et "b" remplissent la dernière ligne, qui remonte ; "c" ouvre la nouvelle.
    EXPECT_EQ(s.Ligne(24).substr(78), "ab");
    EXPECT_EQ(s.Ligne(25).substr(0, 1), "c");
    EXPECT_EQ(s.Attribut(1, 25), 0x1E);
    EXPECT_EQ(pc::Colonne_console(), 2);
    EXPECT_EQ(pc::Ligne_console(), 25);
}

TEST(Console, CaracteresDeControle) {
    SIMULE s;
    pc::Va_xy(5, 3);
    // From column 5: a, b, back onto b, X over it, then Y in column 1. LF keeps column 2, byte 7
    // rings without moving, and byte 1 is drawn as a glyph.
    pc::Ecrit_console("ab\bX\rY\n\x07\x01");
    EXPECT_EQ(s.Ligne(3).substr(0, 6), "Y   aX");
    // LF descend sans revenir en colonne 1.
    EXPECT_EQ(s.Ligne(4).substr(0, 4), " ☺");
    EXPECT_EQ(s.sonneries, 1);
}

TEST(Console, DefilementDUnRectangle) {
    SIMULE s;
    for (int l = 1; l <= 4; ++l) {
        pc::Va_xy(1, l);
        pc::Ecrit_console(std::string(80, static_cast<char>('0' + l)));
    }
    pc::Fixe_attribut_texte(0x70);
    // Only columns 2 to 79 of rows 1 to 3 move, so columns 1 and 80 and row 4 must keep their
    // digits.
    pc::Defile_bas(2, 1, 79, 3);
    EXPECT_EQ(s.Ligne(1), "1" + std::string(78, ' ') + "1");
    EXPECT_EQ(s.Ligne(2), "2" + std::string(78, '1') + "2");
    EXPECT_EQ(s.Ligne(3), "3" + std::string(78, '2') + "3");
    EXPECT_EQ(s.Ligne(4), std::string(80, '4'));
    EXPECT_EQ(s.Attribut(2, 1), 0x70);
    pc::Defile_haut(2, 1, 79, 3);
    EXPECT_EQ(s.Ligne(1), "1" + std::string(78, '1') + "1");
    EXPECT_EQ(s.Ligne(3), "3" + std::string(78, ' ') + "3");
}

TEST(Console, UnRectangleHorsDeLEcranNeDefileRien) {
    SIMULE s;
    pc::Va_xy(1, 1);
    pc::Ecrit_console(std::string(80, 'x'));
    const std::vector<std::array<int, 4>> rectangles = {{0, 0, 79, 24}, {1, 1, 81, 25}, {1, 0, 80, 3}, {1, 1, 80, 26}, {5, 1, 4, 3}};
    for (const auto& r : rectangles) {
        pc::Defile_haut(r[0], r[1], r[2], r[3]);
        pc::Defile_bas(r[0], r[1], r[2], r[3]);
        EXPECT_EQ(s.Ligne(1), std::string(80, 'x')) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
    }
}

TEST(Console, ToucheEtendueEnDeuxLectures) {
    SIMULE s;
    s.Touche(pc::bios::Fonction(1));
    s.Tape("é");
    // F1 gives 0 first, then its scan code 0x3B; the second half counts as a waiting key. Only
    // then does é come, as byte 130 (0x82).
    EXPECT_EQ(pc::Lit_caractere(), 0);
    EXPECT_TRUE(pc::Touche_frappee());
    EXPECT_EQ(pc::Lit_caractere(), 0x3B);
    EXPECT_EQ(pc::Lit_caractere(), 130);
}

TEST(Console, LectureDUneLigneAvecEchoEtRetourArriere) {
    SIMULE s;
    s.Tape("abx\bc");
    s.Touche(pc::bios::HAUT);  // ignorée
    s.Tape("\r");
    pc::Va_xy(1, 10);
    EXPECT_EQ(pc::Lit_ligne(), "abc");
    EXPECT_EQ(s.Ligne(10).substr(0, 4), "abc ");
    EXPECT_EQ(pc::Ligne_console(), 11);
}

TEST(Console, AttenteEnTempsVirtuelEtFinDuScript) {
    SIMULE s;
    pc::Attend_ms(500);
    EXPECT_EQ(s.temps_us, 500000);
    // No key is queued, so the read can never be satisfied; Execute must end with -1 instead of
    // hanging.
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Lit_caractere(); }), -1);
}

}  // namespace

namespace {

TEST(Console, SortieStandardVisibleALEcranEnModeTexte) {
    pc::simule::SIMULE s;
    pc::Va_xy(1, 3);
    // Unlike Ecrit_console, a lone LF here also returns to column 1, while the captured text keeps
    // its bare LF.
    pc::Ecrit_sortie_standard("Erreur\nSuite\n");
    EXPECT_EQ(s.Ligne(3).substr(0, 6), "Erreur");
    EXPECT_EQ(s.Ligne(4).substr(0, 5), "Suite");
    EXPECT_EQ(s.sortie_standard, "Erreur\nSuite\n");
    // En mode graphique, l'écran texte n'est pas touché.
    pc::Ecran().mode_graphique = true;
    pc::Ecrit_sortie_standard("Autre\n");
    EXPECT_EQ(s.Ligne(5).substr(0, 5), "     ");
    EXPECT_EQ(s.sortie_standard, "Erreur\nSuite\nAutre\n");
}

}  // namespace
