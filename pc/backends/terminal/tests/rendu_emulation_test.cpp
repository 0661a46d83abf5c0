// Le rendu d'un changement (défilement, mouvement court, effacement), rejoué par un
// émulateur, montre le même écran qu'un redessin complet, sous chaque terminal courant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "pc/backends/terminal/rendu.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/backends/terminal/tests/emulateur_vt.h"
#include "pc/backends/terminal/tests/page_verifiee.h"
#include "pc/graphique/palette.h"

namespace pc::terminal {
namespace {

using essai::CASE_VUE;
using essai::EMULATEUR_VT;
using essai::Ecrit;
using essai::Nom_terminal;
using essai::Rejoue_image;
using essai::TERMINAL_ESSAYE;
using essai::Verifie_ecran;

// Builds a row of exactly 80 CP437 bytes, borders included. For numero 1 the text takes 35 bytes,
// 44 spaces bring it to 79 and the border closes it. Text longer than 79 bytes would wrap the
// unsigned padding count. Zero or less gives an empty bordered row.
std::string Ligne_registre(int numero) {
    if (numero <= 0) return "\xb3" + std::string(78, ' ') + "\xb3";
    std::string texte = "\xb3 0" + std::to_string(numero % 9 + 1) + "/02/98 \xb3  " + std::to_string(numero * 7) +
                        ".50 \xb3 Tiers num\x82ro " + std::to_string(numero);
    return texte + std::string(79 - texte.size(), ' ') + "\xb3";
}

// Un écran de registre : en-tête, lignes 6..20 des opérations depuis premier, pied.
void Registre(ECRAN_TEXTE& e, int premier) {
    for (int l = 0; l < LIGNES_AFFICHEES; ++l) Ecrit(e, l, 0, std::string(COLONNES, ' '), 0x17);
    Ecrit(e, 0, 0, "\xc9" + std::string(78, '\xcd') + "\xbb", 0x1F);
    Ecrit(e, 1, 2, "F1 Compte  F2 Usager  F3 Coche", 0x70);
    // Row l shows operation premier + l - 6, so Registre(e, 1) shows 1..15 and Registre(e, 2)
    // shows 2..16: fourteen rows are the same, one line higher.
    for (int l = 6; l <= 20; ++l) Ecrit(e, l, 0, Ligne_registre(premier + l - 6), 0x1E);
    Ecrit(e, 22, 4, "Solde : 1234.56   Rapproch\x82 : 99.00", 0x1B);
    Ecrit(e, 24, 0, "\xc8" + std::string(78, '\xcd') + "\xbc", 0x1F);
    e.curseur[0] = {1, 8};
}

// Lignes haut..bas décalées de n (n > 0 : vers le bas), libérées avec ligne_neuve.
void Glisse(ECRAN_TEXTE& e, int haut, int bas, int n, const std::string& ligne_neuve) {
    // Rows are read from a copy because the loop overwrites its own sources: with n = 1, row haut
    // + 1 needs row haut, which has just been replaced.
    ECRAN_TEXTE avant = e;
    for (int l = haut; l <= bas; ++l) {
        const int source = l - n;
        if (source >= haut && source <= bas)
            std::copy_n(avant.memoire.begin() + source * OCTETS_LIGNE, OCTETS_LIGNE, e.memoire.begin() + l * OCTETS_LIGNE);
        else Ecrit(e, l, 0, ligne_neuve, 0x18);
    }
}

struct CAS {
    const char* nom;
    // Each function receives its own new screen, so apres has to draw the whole page and not just
    // what differs from avant.
    std::function<void(ECRAN_TEXTE&)> avant, apres;
    const char* marque_xterm;  // finales CSI dont le rendu doit employer l'une sous xterm-256color
};

// Région de défilement, ou lignes ôtées et insérées.
constexpr const char* GLISSEMENT = "rLM";

// Une séquence CSI à paramètres numériques dont la finale est l'une de finales.
bool Contient_csi(const std::string& s, const std::string& finales) {
    for (std::size_t i = s.find("\x1b["); i != std::string::npos; i = s.find("\x1b[", i + 1)) {
        // Skips the parameters to reach the final byte: in ESC[13;41H the scan stops at H. A
        // private sequence such as ESC[?25l stops at the question mark and so does not match the
        // finals used here, and one cut short is not counted.
        std::size_t fin = s.find_first_not_of("0123456789;", i + 2);
        if (fin != std::string::npos && finales.find(s[fin]) != std::string::npos) return true;
    }
    return false;
}

// The name of each case becomes part of a gtest name, so it must be unique and hold only letters,
// digits and underscores.
const CAS CAS_RENDU[] = {
    {"defile_haut_1", [](ECRAN_TEXTE& e) { Registre(e, 1); }, [](ECRAN_TEXTE& e) { Registre(e, 2); }, GLISSEMENT},
    {"defile_haut_14", [](ECRAN_TEXTE& e) { Registre(e, 1); }, [](ECRAN_TEXTE& e) { Registre(e, 15); }, nullptr},
    {"defile_bas_3", [](ECRAN_TEXTE& e) { Registre(e, 5); }, [](ECRAN_TEXTE& e) { Registre(e, 2); }, GLISSEMENT},
    {"ligne_ouverte",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // Row 10 held operation 5, which moves to row 11; row 10 becomes an empty bordered row
         // and operation 15 drops off the bottom.
         Glisse(e, 10, 20, 1, Ligne_registre(0));
     },
     GLISSEMENT},
    {"ligne_fermee",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // The reverse: operation 4 leaves row 9, the rows below move up and row 20 becomes empty.
         Glisse(e, 9, 20, -1, Ligne_registre(0));
     },
     GLISSEMENT},
    {"cases_proches",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // Three unchanged cells separate x and y. Writing them again or moving the cursor both
         // give the right screen, and the test accepts either.
         Ecrit(e, 8, 30, "x", 0x1E);
         Ecrit(e, 8, 34, "y", 0x1E);
         Ecrit(e, 9, 3, "z", 0x1E);
     },
     nullptr},
    {"derniere_colonne_puis_suivante",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // After a write in the last column, many terminals hold the cursor there until the next
         // character. The cells on row 13 come out wrong if the renderer mistakes where the cursor
         // is.
         Ecrit(e, 12, 79, "#", 0x4F);
         Ecrit(e, 13, 0, "#", 0x4F);
         Ecrit(e, 13, 5, "#", 0x4F);
     },
     nullptr},
    {"fin_de_ligne_effacee",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // Seventy blanks from column 10 reach column 79, so a single erase to end of line (K) can
         // do it. The background stays blue, as 0x10 and 0x1E share it.
         Ecrit(e, 7, 10, std::string(70, ' '), 0x10);
     },
     "K"},
    {"milieu_efface",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // Blanks columns 4..33 while "99.00" stays at 34..38, so an erase to end of line would
         // remove too much; X erases a given count of cells.
         Ecrit(e, 22, 4, std::string(30, ' '), 0x12);
     },
     "X"},
    {"couleurs_et_clignotement",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         // 0xCF is bit 7 for blinking, background 4 and foreground 15. The later attributes need
         // blinking, then brightness, switched off again.
         Ecrit(e, 14, 2, "Effacer (O/N) ?", 0xCF);
         Ecrit(e, 14, 20, "clair", 0x0E);
         Ecrit(e, 15, 2, "sombre", 0x61);
     },
     nullptr},
    {"tout_vide",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         for (int l = 0; l < LIGNES_AFFICHEES; ++l) Ecrit(e, l, 0, std::string(COLONNES, ' '), 0x07);
     },
     nullptr},
    {"curseur_ramene_a_gauche",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         Ecrit(e, 10, 50, "w", 0x1E);
         // Writing w at column 50 leaves the terminal's cursor on 51, so it has to go back five
         // columns on the same row.
         e.curseur[0] = {46, 10};
     },
     nullptr},
    {"curseur_seul",
     [](ECRAN_TEXTE& e) { Registre(e, 1); },
     [](ECRAN_TEXTE& e) {
         Registre(e, 1);
         e.curseur[0] = {42, 15};
     },
     nullptr},
};

const TERMINAL_ESSAYE TERMINAUX[] = {
    {"xterm-256color", false}, {"xterm-256color", true}, {"screen-256color", false},
    {"tmux-256color", false},  {"vt220", false},        {"vt100", false},         {"linux", false},
};

class RENDU_EMULE : public ::testing::TestWithParam<std::tuple<TERMINAL_ESSAYE, CAS>> {};

TEST_P(RENDU_EMULE, ChangementRejoueMontreLeMemeEcranQuUnRedessinComplet) {
    const auto& [terminal, cas] = GetParam();
    // Charge_terminfo is given no terminal name, so TERM must be set before the call.
    setenv("TERM", terminal.term, 1);
    CAPACITES k;
    std::string raison;
    ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
    ECRAN_TEXTE avant, apres;
    cas.avant(avant);
    cas.apres(apres);

    RENDU rendu(k, terminal.directes);
    std::string premier, changement;
    rendu.Dessine(avant, premier);
    // The same renderer draws both screens, so this second output can rely on what the first one
    // put there; the emulator must receive them in the same order.
    rendu.Dessine(apres, changement);
    EMULATEUR_VT vt(k.mouvements.fond_efface);
    vt.Recoit(premier);
    Verifie_ecran(vt, avant, k, terminal.directes, "premier écran");
    vt.Recoit(changement);
    Verifie_ecran(vt, apres, k, terminal.directes, "après le changement");

    // A new renderer has sent nothing yet, so its output is a full redraw, used both as a
    // reference screen and as the size the change must stay under.
    RENDU neuf(k, terminal.directes);
    std::string complet;
    neuf.Dessine(apres, complet);
    EMULATEUR_VT reference(k.mouvements.fond_efface);
    reference.Recoit(complet);
    Verifie_ecran(reference, apres, k, terminal.directes, "redessin complet");
    EXPECT_LT(changement.size(), complet.size());
    // "$<" opens a terminfo padding delay, an instruction to the sender that must not reach the
    // terminal as text.
    EXPECT_EQ(changement.find("$<"), std::string::npos);
    if (cas.marque_xterm && std::string(terminal.term) == "xterm-256color" && !terminal.directes) {
        EXPECT_TRUE(Contient_csi(changement, cas.marque_xterm)) << changement;
    }
}

// Une suite d'images tirées au hasard (graine fixe) : blocs de lignes glissés, suites de
// cases réécrites ou vidées, fins de ligne effacées, curseur déplacé ou caché, redessins.
void Change_au_hasard(ECRAN_TEXTE& e, std::mt19937& hasard) {
    // Gives 0..n-1, so n must be above zero. The plain modulo keeps the sequence the same under
    // any standard library, which the standard distributions do not promise.
    auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    const int quoi = tire(6);
    if (quoi == 0) {
        // bas lies between haut + 1 and LIGNES_AFFICHEES - 1. A slide of three rows can exceed a
        // block of two, and then the whole block is blanked.
        const int haut = tire(20), bas = haut + 1 + tire(LIGNES_AFFICHEES - haut - 1);
        Glisse(e, haut, bas, tire(2) ? 1 + tire(3) : -1 - tire(3), std::string(COLONNES, ' '));
    } else if (quoi <= 3) {
        const int ligne = tire(LIGNES_AFFICHEES), colonne = tire(COLONNES);
        std::string texte;
        const bool vide = tire(3) == 0;
        constexpr char VIDES[] = {' ', '\0', '\xff'};  // les trois octets qui se montrent vides
        // Runs hold 1 to 30 characters, cut by Ecrit at the right edge. Ordinary ones span
        // 0x20..0xFE, so 0xFF comes only from VIDES.
        for (int k = tire(30); k >= 0; --k) texte += vide ? VIDES[tire(3)] : static_cast<char>(0x20 + tire(0xDF));
        Ecrit(e, ligne, colonne, texte, static_cast<std::uint8_t>(tire(256)));
    } else if (quoi == 4) {
        const int ligne = tire(LIGNES_AFFICHEES), colonne = tire(COLONNES);
        Ecrit(e, ligne, colonne, std::string(COLONNES - colonne, ' '), static_cast<std::uint8_t>(tire(128)));
    }
    e.curseur[0] = {static_cast<std::uint8_t>(tire(COLONNES)), static_cast<std::uint8_t>(tire(LIGNES_AFFICHEES))};
    e.debut_curseur = tire(4) == 0 ? 15 : (tire(2) ? 0 : 6);
    e.fin_curseur = e.debut_curseur == 15 ? 15 : 7;
}

class RENDU_HASARD : public ::testing::TestWithParam<TERMINAL_ESSAYE> {};

TEST_P(RENDU_HASARD, ChaqueImageRejoueeMontreLaPage) {
    const TERMINAL_ESSAYE terminal = GetParam();
    setenv("TERM", terminal.term, 1);
    CAPACITES k;
    std::string raison;
    ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
    std::mt19937 hasard(1998);
    ECRAN_TEXTE e;
    Registre(e, 1);
    RENDU rendu(k, terminal.directes);
    EMULATEUR_VT vt(k.mouvements.fond_efface);
    // Stops at the first bad image, because each one builds on the screen left by the previous.
    for (int image = 0; image < 300 && !HasFailure(); ++image) {
        for (int n = 1 + static_cast<int>(hasard() % 3); n > 0; --n) Change_au_hasard(e, hasard);
        // Happens at images 50, 147 and 244, so full redraws also occur in the middle of a run.
        if (image % 97 == 50) rendu.Invalide();
        Rejoue_image(rendu, vt, e, e.debut_curseur != 15, k, terminal.directes, "image " + std::to_string(image));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RENDU_HASARD, ::testing::ValuesIn(TERMINAUX),
                         [](const ::testing::TestParamInfo<TERMINAL_ESSAYE>& info) { return Nom_terminal(info.param); });

// Un terminal sans clear : le premier écran s'écrit case par case par-dessus ce qui traînait.
TEST(RENDU_SANS_EFFACEMENT, PremierEcranParDessusLAncienContenu) {
    setenv("TERM", "xterm-256color", 1);
    CAPACITES k;
    std::string raison;
    ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
    k.efface.clear();
    EMULATEUR_VT vt(true);
    // The renderer knows nothing of these red remains, so with no clear available it has to write
    // the blank cells too.
    vt.Recoit("\x1b[41mdes restes\x1b[12;30Hencore\x1b[0m");
    ECRAN_TEXTE e;
    Registre(e, 3);
    RENDU rendu(k, false);
    std::string sortie;
    rendu.Dessine(e, sortie);
    vt.Recoit(sortie);
    Verifie_ecran(vt, e, k, false, "premier écran sans clear");
}

std::string Nom(const ::testing::TestParamInfo<std::tuple<TERMINAL_ESSAYE, CAS>>& info) {
    const auto& [terminal, cas] = info.param;
    return Nom_terminal(terminal) + "_" + cas.nom;
}

// Seven terminals by thirteen cases make 91 tests.
INSTANTIATE_TEST_SUITE_P(Table, RENDU_EMULE, ::testing::Combine(::testing::ValuesIn(TERMINAUX), ::testing::ValuesIn(CAS_RENDU)),
                         Nom);

}  // namespace
}  // namespace pc::terminal
