/* Référence en C de la mémoire d'un programme texte : ncursesw montre une page écrite par
 * rejoue_ncurses --page (mêmes paires, mêmes cases), puis attend une touche. Sans C++ :
 * la mémoire qu'il faut pour un premier écran, rien de plus.
 *
 *     premier_ecran PAGE
 */
#define _XOPEN_SOURCE_EXTENDED 1
#include <curses.h>
#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static int Ansi(int pc) { return (pc & 0x0A) | (pc & 1) << 2 | (pc & 4) >> 2; }

static int Couleur(int pc) { return COLORS >= 16 ? Ansi(pc & 7) + (pc & 8) : Ansi(pc & 7); }

int main(int argc, char** argv) {
    static unsigned char page[2000 * 5 + 3];
    FILE* f = argc > 1 ? fopen(argv[1], "rb") : NULL;
    if (!f || fread(page, 1, sizeof page, f) != sizeof page) {
        fprintf(stderr, "usage : premier_ecran PAGE\n");
        return 2;
    }
    fclose(f);
    setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    start_color();
    use_default_colors();
    for (int attribut = 0; attribut < 128; ++attribut)
        init_extended_pair(attribut + 1, Couleur(attribut & 15), Couleur(attribut >> 4 & 7));
    for (int l = 0; l < 25; ++l) {
        cchar_t ligne[80];
        for (int c = 0; c < 80; ++c) {
            const unsigned char* k = page + (l * 80 + c) * 5;
            uint32_t code;
            memcpy(&code, k, 4);
            wchar_t texte[2] = {(wchar_t)code, 0};
            int paire = (k[4] & 0x7F) + 1;
            setcchar(&ligne[c], texte, k[4] & 0x80 ? A_BLINK : A_NORMAL, 0, &paire);
        }
        mvadd_wchnstr(l, 0, ligne, 80);
    }
    const unsigned char* curseur = page + 2000 * 5;
    curs_set(curseur[2] ? 1 : 0);
    move(curseur[0], curseur[1]);
    refresh();
    getch();
    endwin();
    return 0;
}
