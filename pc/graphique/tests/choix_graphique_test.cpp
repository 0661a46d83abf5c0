/*
 * Runs Sorties_graphiques over a table of cases, each giving a display flag, a PC_GRAPHIQUE value
 * and a kind of terminal, and compares the result with the exact list expected.
 */
#include "pc/graphique/choix_graphique.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

using enum SORTIE_GRAPHIQUE;
using S = std::vector<SORTIE_GRAPHIQUE>;

struct CAS {
    bool affichage;
    const char* choix;
    GENRE_TERMINAL terminal;
    // Order counts: it is the order in which the outputs are tried, and vectors compare element by
    // element.
    S attendu;
};

TEST(ChoixGraphique, AffichageVariableEtGenreDeTerminal) {
    const GENRE_TERMINAL I = GENRE_TERMINAL::IMAGES, T = GENRE_TERMINAL::TEXTE_SEUL, A = GENRE_TERMINAL::AUCUN;
    // An unknown word must act like nullptr. With A, even "aucun" gives the window, because the
    // absence of a terminal is tested before the choice is read.
    const CAS cas[] = {
        // Au mieux : la fenêtre d'abord, le terminal s'il sait montrer une image.
        {true, nullptr, I, {FENETRE, TERMINAL}},
        {true, "", I, {FENETRE, TERMINAL}},
        {true, "n'importe", I, {FENETRE, TERMINAL}},
        {false, nullptr, I, {TERMINAL}},
        {true, nullptr, T, {FENETRE}},
        {false, nullptr, T, {}},
        // Imposé.
        {true, "terminal", I, {TERMINAL}},
        {false, "terminal", I, {TERMINAL}},
        {true, "terminal", T, {}},
        {true, "fenetre", I, {FENETRE}},
        {false, "fenetre", I, {FENETRE}},
        {false, "fenetre", T, {FENETRE}},
        {true, "aucun", I, {}},
        {false, "aucun", I, {}},
        // Sans terminal, la fenêtre est le seul écran, texte compris.
        {true, nullptr, A, {FENETRE}},
        {false, "terminal", A, {FENETRE}},
        {true, "aucun", A, {FENETRE}},
    };
    for (const CAS& c : cas)
        EXPECT_EQ(Sorties_graphiques(c.affichage, c.choix, c.terminal), c.attendu)
            << "affichage " << c.affichage << ", PC_GRAPHIQUE " << (c.choix ? c.choix : "(absent)")
            << ", terminal " << static_cast<int>(c.terminal);
}

}  // namespace
}  // namespace pc
