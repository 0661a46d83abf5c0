// Programme de référence : ncursesw dessine les mêmes pages que le film, une étape à la
// fois, comme le ferait un programme ncurses ordinaire (paires de couleurs, add_wch,
// refresh, wrefresh(curscr) pour un redessin complet).
//
//     rejoue_ncurses FILM [--demarrage]
//
// Sous COLORTERM=truecolor, lancer avec TERM=xterm-direct : ncurses y emploie le RGB exact.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "banc/film.h"
#include "pc/cp437.h"
#include "pc/graphique/palette.h"

// En dernier : curses.h définit des macros aux noms courants.
#include <curses.h>
#include <term.h>

namespace {

int Ansi(int pc) { return (pc & 0x0A) | (pc & 1) << 2 | (pc & 4) >> 2; }

// Couleur du PC pour ncurses : RGB là où le terminal a la couleur directe, indice sinon.
int Couleur(int pc, bool directe) {
    if (directe) return static_cast<int>(pc::PALETTE_VGA[pc]);
    return COLORS >= 16 ? Ansi(pc & 7) + (pc & 8) : Ansi(pc & 7);
}

void Prepare_paires() {
    const bool directe = COLORS > 256;
    for (int attribut = 0; attribut < 128; ++attribut)
        init_extended_pair(attribut + 1, Couleur(attribut & 15, directe), Couleur(attribut >> 4 & 7, directe));
}

std::string forme_actuelle;

void Montre(const banc::IMAGE& i) {
    for (int l = 0; l < 25; ++l) {
        cchar_t ligne[80];
        for (int c = 0; c < 80; ++c) {
            const std::uint8_t caractere = i.cases[(l * 80 + c) * 2], attribut = i.cases[(l * 80 + c) * 2 + 1];
            wchar_t texte[2] = {caractere == 0 || caractere == 0xFF ? L' '
                                                                    : static_cast<wchar_t>(pc::Cp437_vers_unicode(caractere)),
                                0};
            int paire = (attribut & 0x7F) + 1;
            attr_t attributs = attribut & 0x80 ? A_BLINK : A_NORMAL;
            setcchar(&ligne[c], texte, attributs, 0, &paire);
        }
        mvadd_wchnstr(l, 0, ligne, 80);
    }
    if (!i.curseur_visible) {
        curs_set(0);
        return;
    }
    // Forme du curseur par Ss, comme le projet (ncurses n'en a pas d'autre).
    const char* ss = tigetstr("Ss");
    if (ss && ss != reinterpret_cast<char*>(-1)) {
        std::string forme = tiparm(ss, i.curseur_grand ? 1 : 3);
        if (forme != forme_actuelle) putp(forme.c_str());
        forme_actuelle = forme;
    }
    curs_set(1);
    move(i.ligne, i.colonne);
}

void Marque_fin() { [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, banc::FIN_ETAPE, sizeof banc::FIN_ETAPE - 1); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<banc::ETAPE> etapes;
    if (argc < 2 || !banc::Lit_film(argv[1], etapes)) {
        std::fprintf(stderr, "usage : rejoue_ncurses FILM [--demarrage]\n");
        return 2;
    }
    const bool demarrage = argc > 2 && std::strcmp(argv[2], "--demarrage") == 0;
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    start_color();
    Prepare_paires();
    for (const banc::ETAPE& etape : etapes) {
        if (etape.redessin) wrefresh(curscr);
        else
            for (const banc::IMAGE& i : etape.images) {
                Montre(i);
                refresh();
            }
        Marque_fin();
        if (demarrage) {
            getch();
            break;
        }
    }
    endwin();
}
