/*
 * Runs the text helpers over tables of inputs and expected results, with no state shared between
 * tests. Accented literals go through Cp437 first, because the case tables are indexed by single
 * bytes. The cases dwell on the limits: empty text, zero width, 255 characters and the neighbours
 * of a letter range.
 */
#include <gtest/gtest.h>

#include "ecran/ecran.h"
#include "pc/cp437.h"

namespace {

using ecran::TEXTE;
using pc::Cp437;

TEST(Textes, Chiffres) {
    struct CAS { unsigned valeur, n; const char* attendu; };
    // Digits are written from the right, so a narrow width drops the high ones: 1998 on 2 writes
    // 8, then 9, and the 19 is lost. A width of 0 gives an empty text.
    for (CAS c : {CAS{7, 2, "07"}, {1998, 2, "98"}, {5, 4, "0005"}, {0, 0, ""}, {65535, 5, "65535"},
                  {65535, 3, "535"}, {0, 2, "00"}, {42, 7, "0000042"}})
        EXPECT_EQ(ecran::Chiffres(c.valeur, c.n), c.attendu) << c.valeur << " en " << c.n;
}

TEST(Textes, CentreMetLeCaractereDePlusADroite) {
    struct CAS { const char* texte; unsigned largeur; const char* attendu; };
    // The right filler is built one longer than the left, then the whole is cut to the width:
    // "abc" on 8 is 2 + 3 + 3 and fits; on 7, the same 8 characters lose the last.
    for (CAS c : {CAS{"abc", 8, "..abc..."}, {"abc", 7, "..abc.."}, {"abc", 2, "ab"}, {"", 3, "..."},
                  {"abc", 3, "abc"}, {"abc", 4, "abc."}, {"", 0, ""}})
        EXPECT_EQ(ecran::Centre(c.texte, c.largeur, '.'), c.attendu) << c.texte << " en " << c.largeur;
    // The prompt has 15 characters: (80 - 15) / 2 puts 32 blanks on the left, hence E at index 32,
    // and 33 on the right.
    TEXTE invite = ecran::Centre("Effacer (O/N) ?", 80, ' ');
    EXPECT_EQ(invite.size(), 80u);
    EXPECT_EQ(invite.find('E'), 32u);
}

TEST(Textes, RepeteGaucheDroite) {
    EXPECT_EQ(ecran::Repete('x', 3), "xxx");
    EXPECT_EQ(ecran::Repete('x', 0), "");
    EXPECT_EQ(ecran::Repete('-', 255).size(), 255u);
    struct CAS { const char* texte; unsigned n; const char* gauche; const char* droite; };
    for (CAS c : {CAS{"abc", 0, "", ""}, {"abc", 5, "abc", "abc"}, {"abcdef", 2, "ab", "ef"}, {"abc", 3, "abc", "abc"}}) {
        EXPECT_EQ(ecran::Gauche(c.texte, c.n), c.gauche) << c.texte << " " << c.n;
        EXPECT_EQ(ecran::Droite(c.texte, c.n), c.droite) << c.texte << " " << c.n;
    }
}

// Seul l'espace est un blanc.
TEST(Textes, SansBlancs) {
    struct CAS { const char* texte; const char* gauche; const char* droite; };
    // A text of blanks alone comes back whole from both functions, since they find no other
    // character to cut at.
    for (CAS c : {CAS{"  ab", "ab", "  ab"}, {"   ", "   ", "   "}, {"a  ", "a  ", "a"}, {"ab ", "ab ", "ab"},
                  {"", "", ""}, {" a b ", "a b ", " a b"}, {" \tx\t ", "\tx\t ", " \tx\t"}}) {
        EXPECT_EQ(ecran::Sans_blancs_gauche(c.texte), c.gauche) << '[' << c.texte << ']';
        EXPECT_EQ(ecran::Sans_blancs_droite(c.texte), c.droite) << '[' << c.texte << ']';
    }
}

TEST(Textes, ResultatCoupeA255) {
    TEXTE long_texte(300, 'a');
    EXPECT_EQ(ecran::Majuscules(long_texte), TEXTE(255, 'A'));
    // Blanks go before the cut to 255; the other order would leave 253 characters.
    EXPECT_EQ(ecran::Sans_blancs_gauche("  " + long_texte).size(), 255u);
    EXPECT_EQ(ecran::Droite(long_texte, 255).size(), 255u);
    EXPECT_EQ(ecran::Centre(long_texte, 255, '.').size(), 255u);
}

// Les lettres de la page 437, une par une : la capitale garde l'accent seulement quand elle existe.
TEST(Textes, MajusculesDesLettresAccentuees) {
    struct CAS { const char* de; const char* vers; };
    // Letters without an entry in the table map to themselves, as å, æ and ñ do; ` and { sit just
    // outside a..z.
    for (CAS c : {CAS{"ü", "Ü"}, {"é", "É"}, {"â", "A"}, {"ä", "Ä"}, {"à", "A"}, {"ç", "C"}, {"ê", "E"},
                  {"ë", "E"}, {"è", "E"}, {"ï", "I"}, {"î", "I"}, {"ô", "O"}, {"ö", "Ö"}, {"û", "U"},
                  {"ù", "U"}, {"å", "å"}, {"ì", "ì"}, {"æ", "æ"}, {"ò", "ò"}, {"ÿ", "ÿ"}, {"á", "á"},
                  {"í", "í"}, {"ó", "ó"}, {"ú", "ú"}, {"ñ", "ñ"}, {"Ç", "Ç"}, {"É", "É"}, {"1", "1"},
                  {"z", "Z"}, {"a", "A"}, {"{", "{"}, {"`", "`"}})
        EXPECT_EQ(ecran::Majuscules(Cp437(c.de)), Cp437(c.vers)) << c.de;
    EXPECT_EQ(ecran::Majuscules(Cp437("élève à Noël")), Cp437("ÉLEVE A NOEL"));
    EXPECT_EQ(ecran::Majuscules(""), "");
}

TEST(Textes, MinusculesDesLettresAccentuees) {
    struct CAS { const char* de; const char* vers; };
    for (CAS c : {CAS{"Ü", "ü"}, {"É", "é"}, {"Ä", "ä"}, {"Ö", "ö"}, {"Ç", "Ç"}, {"Å", "Å"}, {"Æ", "Æ"},
                  {"Ñ", "Ñ"}, {"A", "a"}, {"Z", "z"}, {"@", "@"}, {"[", "["}, {"é", "é"}})
        EXPECT_EQ(ecran::Minuscules(Cp437(c.de)), Cp437(c.vers)) << c.de;
    EXPECT_EQ(ecran::Minuscules(Cp437("ÉCOLE")), Cp437("école"));
    EXPECT_EQ(ecran::Minuscules(""), "");
}

TEST(Textes, BitsParAdditionEtSoustraction) {
    struct CAS { unsigned octet, n; bool allume; unsigned plus, moins; };
    // The weight of the bit is added or subtracted modulo 256, whether the bit is set or not: 2
    // plus bit 1 carries to 4, and 0 minus bit 0 wraps to 255.
    for (CAS c : {CAS{0x80, 7, true, 0x00, 0x00}, {0x7F, 7, false, 0xFF, 0xFF}, {2, 1, true, 4, 0},
                  {4, 1, false, 6, 2}, {0, 0, false, 1, 255}, {255, 0, true, 0, 254},
                  // Au-delà du bit 7 : aucun bit, l'octet ne change pas.
                  {0xFF, 8, false, 0xFF, 0xFF}}) {
        EXPECT_EQ(ecran::Bit_allume(c.octet, c.n), c.allume) << c.octet << " bit " << c.n;
        EXPECT_EQ(ecran::Plus_bit(c.octet, c.n), c.plus) << c.octet << " bit " << c.n;
        EXPECT_EQ(ecran::Moins_bit(c.octet, c.n), c.moins) << c.octet << " bit " << c.n;
    }
}

TEST(Textes, Parite) {
    EXPECT_TRUE(ecran::Pair(0));
    EXPECT_FALSE(ecran::Pair(255));
    EXPECT_TRUE(ecran::Pair(254));
    EXPECT_TRUE(ecran::Pair_mot(0x1000));
    EXPECT_FALSE(ecran::Pair_mot(0xFFFF));
}

}  // namespace
