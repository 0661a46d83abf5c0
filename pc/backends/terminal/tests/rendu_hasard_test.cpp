// Des milliers d'images tirées au hasard (graine fixe), des sortes que les programmes font :
// cases, suites, attributs seuls, vides, lignes entières, fenêtres défilées comme par le
// BIOS, curseur promené ou caché, 25 ou 50 lignes, page changée. Chaque image rendue est
// rejouée par l'émulateur, qui doit montrer la page après chacune.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "pc/backends/terminal/rendu.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/backends/terminal/tests/emulateur_vt.h"
#include "pc/backends/terminal/tests/page_verifiee.h"

namespace pc::terminal {
namespace {

using essai::EMULATEUR_VT;
using essai::Ecrit;
using essai::Nom_terminal;
using essai::Rejoue_image;
using essai::TERMINAL_ESSAYE;

constexpr int IMAGES = 2500;

struct TIRAGE {
    std::mt19937 graine;
    int operator()(int n) { return static_cast<int>(graine() % static_cast<unsigned>(n)); }
    // Un attribut : souvent le clignotement (ou fond clair), le caractère clair, fonds variés.
    std::uint8_t Attribut() { return static_cast<std::uint8_t>((*this)(256)); }
    char Caractere() {
        constexpr char VIDES[] = {' ', '\0', '\xff'};  // les trois octets qui se montrent vides
        // Les glyphes de 0x01..0x1F et 0x7F (dés, flèches) compris.
        return (*this)(5) == 0 ? VIDES[(*this)(3)] : static_cast<char>(1 + (*this)(0xFE));
    }
};

std::uint8_t* Case_memoire(ECRAN_TEXTE& e, int page, int ligne, int colonne) {
    return &e.memoire[page * TAILLE_PAGE + (ligne * COLONNES + colonne) * 2];
}

// Fenêtre l1..l2 x c1..c2 défilée de n lignes comme par la fonction 6 ou 7 du BIOS vidéo ;
// n = 0 la vide. Les lignes libérées prennent des blancs de l'attribut donné.
void Defile_fenetre(ECRAN_TEXTE& e, int page, int l1, int c1, int l2, int c2, int n, bool vers_le_haut,
                    std::uint8_t attribut) {
    const int hauteur = l2 - l1 + 1;
    if (n <= 0 || n > hauteur) n = hauteur;
    for (int k = 0; k < hauteur; ++k) {
        const int l = vers_le_haut ? l1 + k : l2 - k;
        const int source = vers_le_haut ? l + n : l - n;
        for (int c = c1; c <= c2; ++c) {
            std::uint8_t* cible = Case_memoire(e, page, l, c);
            if (k + n < hauteur) {
                const std::uint8_t* depuis = Case_memoire(e, page, source, c);
                cible[0] = depuis[0];
                cible[1] = depuis[1];
            } else {
                cible[0] = ' ';
                cible[1] = attribut;
            }
        }
    }
}

void Change_au_hasard(ECRAN_TEXTE& e, TIRAGE& t) {
    // La page montrée le plus souvent, parfois une page cachée qu'on montrera plus tard.
    const int page = t(8) == 0 ? t(2) : e.page_affichee;
    const int ligne = t(LIGNES_AFFICHEES), colonne = t(COLONNES);
    switch (t(10)) {
        case 0: Ecrit(e, ligne, colonne, std::string(1, t.Caractere()), t.Attribut(), page); break;
        case 1: {
            std::string suite;
            for (int k = t(40); k >= 0; --k) suite += t.Caractere();
            Ecrit(e, ligne, colonne, suite, t.Attribut(), page);
            break;
        }
        case 2: {  // attribut seul, le texte reste : mise en évidence d'un choix
            const std::uint8_t attribut = t.Attribut();
            for (int c = colonne, fin = std::min(COLONNES, colonne + 1 + t(30)); c < fin; ++c)
                Case_memoire(e, page, ligne, c)[1] = attribut;
            break;
        }
        case 3: Ecrit(e, ligne, colonne, std::string(1 + t(COLONNES - colonne), t(2) ? ' ' : '\0'), t.Attribut(), page); break;
        case 4: {  // ligne entière : du texte puis des blancs, ou rien que des blancs
            std::string texte;
            for (int k = t(2) ? t(COLONNES) : 0; k > 0; --k) texte += t.Caractere();
            Ecrit(e, ligne, 0, texte + std::string(COLONNES - texte.size(), ' '), t.Attribut(), page);
            break;
        }
        case 5:
        case 6: {
            const bool pleine = t(2) == 0;
            const int l1 = t(3) == 0 ? 0 : t(LIGNES_AFFICHEES), l2 = t(3) == 0 ? LIGNES_AFFICHEES - 1 : l1 + t(LIGNES_AFFICHEES - l1);
            const int c1 = pleine ? 0 : t(COLONNES), c2 = pleine ? COLONNES - 1 : c1 + t(COLONNES - c1);
            Defile_fenetre(e, page, l1, c1, l2, c2, t(4), t(2) == 0, t.Attribut());
            break;
        }
        case 7: e.page_affichee = static_cast<std::uint8_t>(t(3) == 0 ? 1 - (e.page_affichee & 1) : e.page_affichee); break;
        case 8: {  // 50 lignes : le curseur peut tomber sous ce que le terminal montre
            e.lignes = t(2) ? 50 : 25;
            e.police_8_points = e.lignes == 50;
            break;
        }
        default: break;  // rien de changé : l'image suivante est la même
    }
    const int lignes_curseur = e.lignes;
    e.curseur[t(2) ? e.page_affichee : t(NB_PAGES)] = {static_cast<std::uint8_t>(t(COLONNES)),
                                                        static_cast<std::uint8_t>(t(lignes_curseur))};
    switch (t(6)) {
        case 0: e.debut_curseur = 0x20, e.fin_curseur = 7; break;  // caché par le bit 5
        case 1: e.debut_curseur = 15, e.fin_curseur = 15; break;   // caché, sous la case
        case 2: e.debut_curseur = 0, e.fin_curseur = 7; break;
        case 3: e.debut_curseur = 6, e.fin_curseur = 7; break;
        default: break;
    }
}

bool Curseur_attendu(const ECRAN_TEXTE& e) {
    const POSITION_CURSEUR p = e.curseur[e.page_affichee];
    return Curseur_visible(e) && p.ligne < LIGNES_AFFICHEES && p.colonne < COLONNES;
}

class RENDU_HASARD_LONG : public ::testing::TestWithParam<TERMINAL_ESSAYE> {};

TEST_P(RENDU_HASARD_LONG, ApresChaqueImageLeTerminalMontreLaPage) {
    const TERMINAL_ESSAYE terminal = GetParam();
    setenv("TERM", terminal.term, 1);
    CAPACITES k;
    std::string raison;
    ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
    TIRAGE t{std::mt19937(20261223)};
    ECRAN_TEXTE e;
    for (std::size_t i = 0; i < e.memoire.size(); i += 2) e.memoire[i] = ' ', e.memoire[i + 1] = 0x17;
    RENDU rendu(k, terminal.directes);
    EMULATEUR_VT vt(k.mouvements.fond_efface);
    for (int image = 0; image < IMAGES && !HasFailure(); ++image) {
        for (int n = t(4); n > 0; --n) Change_au_hasard(e, t);
        if (t(500) == 0) rendu.Invalide();
        Rejoue_image(rendu, vt, e, Curseur_attendu(e), k, terminal.directes, "image " + std::to_string(image));
    }
}

const TERMINAL_ESSAYE TERMINAUX[] = {
    {"xterm-256color", false}, {"xterm-256color", true}, {"screen-256color", false}, {"screen-256color", true},
    {"tmux-256color", false},  {"tmux-256color", true},  {"vt220", false},           {"vt100", false},
    {"linux", false},
};

INSTANTIATE_TEST_SUITE_P(Table, RENDU_HASARD_LONG, ::testing::ValuesIn(TERMINAUX),
                         [](const ::testing::TestParamInfo<TERMINAL_ESSAYE>& info) { return Nom_terminal(info.param); });

}  // namespace
}  // namespace pc::terminal
