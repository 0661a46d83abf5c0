// Programme de référence : ncursesw dessine les mêmes pages que le film, une étape à la
// fois, comme le ferait un programme ncurses ordinaire (paires de couleurs, add_wch,
// refresh, wrefresh(curscr) pour un redessin complet), sans désavantage : use_default_colors
// (un effacement n'a pas à repeindre les 2000 cases là où le fond ne s'efface pas en couleur),
// et, avec --blancs-du-texte, une case blanche prend la couleur du texte qui la précède sur
// sa ligne (même écran, moins de SGR ; le banc garde le plus court des deux).
//
//     rejoue_ncurses FILM [--blancs-du-texte] [--demarrage | --page SORTIE]
//
// --page : écrit la dernière page de la première étape (code Unicode sur 4 octets, attribut
// sur 1, par case ; puis ligne, colonne, visible) pour la référence en C de la mémoire.
// Sous COLORTERM=truecolor, lancer avec TERM=xterm-direct ou xterm-direct2 : ncurses y
// emploie le RGB exact.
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
bool blancs_du_texte = false;

bool Blanc(std::uint8_t caractere) { return caractere == 0 || caractere == 0xFF || caractere == ' '; }

wchar_t Texte(std::uint8_t caractere) { return Blanc(caractere) ? L' ' : static_cast<wchar_t>(pc::Cp437_vers_unicode(caractere)); }

// Une case blanche ne montre que son fond : elle garde la couleur du texte d'avant.
std::uint8_t Attribut_montre(std::uint8_t caractere, std::uint8_t attribut, std::uint8_t& texte_avant) {
    if (!Blanc(caractere) || !blancs_du_texte) {
        texte_avant = attribut & 0x8F;
        return attribut;
    }
    return static_cast<std::uint8_t>((attribut & 0x70) | (texte_avant & 0x0F));
}

void Montre(const banc::IMAGE& i) {
    for (int l = 0; l < 25; ++l) {
        std::uint8_t texte_avant = i.cases[l * 160 + 1];
        cchar_t ligne[80];
        for (int c = 0; c < 80; ++c) {
            const std::uint8_t caractere = i.cases[(l * 80 + c) * 2];
            const std::uint8_t attribut = Attribut_montre(caractere, i.cases[(l * 80 + c) * 2 + 1], texte_avant);
            wchar_t texte[2] = {Texte(caractere), 0};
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

// La page pour la référence en C, qui n'a pas la table de la page 437.
int Ecrit_page(const banc::IMAGE& i, const char* chemin) {
    FILE* f = std::fopen(chemin, "wb");
    if (!f) return 1;
    std::uint8_t texte_avant = 0x07;
    for (int k = 0; k < 2000; ++k) {
        if (k % 80 == 0) texte_avant = i.cases[k * 2 + 1];
        const std::uint8_t caractere = i.cases[k * 2];
        const std::uint32_t code = static_cast<std::uint32_t>(Texte(caractere));
        const std::uint8_t attribut = Attribut_montre(caractere, i.cases[k * 2 + 1], texte_avant);
        std::fwrite(&code, 4, 1, f);
        std::fwrite(&attribut, 1, 1, f);
    }
    const std::uint8_t curseur[3] = {static_cast<std::uint8_t>(i.ligne), static_cast<std::uint8_t>(i.colonne),
                                     static_cast<std::uint8_t>(i.curseur_visible)};
    std::fwrite(curseur, 1, 3, f);
    return std::fclose(f) == 0 ? 0 : 1;
}

void Marque_fin() { [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, banc::FIN_ETAPE, sizeof banc::FIN_ETAPE - 1); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<banc::ETAPE> etapes;
    if (argc < 2 || !banc::Lit_film(argv[1], etapes)) {
        std::fprintf(stderr, "usage : rejoue_ncurses FILM [--blancs-du-texte] [--demarrage | --page SORTIE]\n");
        return 2;
    }
    int a = 2;
    if (argc > a && std::strcmp(argv[a], "--blancs-du-texte") == 0) blancs_du_texte = true, ++a;
    const bool demarrage = argc > a && std::strcmp(argv[a], "--demarrage") == 0;
    if (argc > a + 1 && std::strcmp(argv[a], "--page") == 0) {
        if (etapes[0].images.empty()) return 1;
        return Ecrit_page(etapes[0].images.back(), argv[a + 1]);
    }
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    start_color();
    use_default_colors();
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
