// Bibliothèque graphique 640x480 en 16 couleurs, sous les noms d'époque.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

enum COLORS {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};

enum fill_patterns {
    EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL, LTBKSLASH_FILL,
    HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL, USER_FILL
};

enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

constexpr int DETECT = 0;
constexpr int VGA = 9;
constexpr int VGAHI = 2;

enum graphics_errors {
    grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3, grInvalidMode = -10, grError = -11
};

constexpr int LARGEUR_GRAPHIQUE = 640;
constexpr int HAUTEUR_GRAPHIQUE = 480;

void initgraph(int* pilote, int* mode, const char* chemin_pilotes);
int graphresult();
const char* grapherrormsg(int code);
void closegraph();
void clearviewport();
void outtextxy(int x, int y, const char* texte);
void moveto(int x, int y);
void linerel(int dx, int dy);
void lineto(int x, int y);
void setlinestyle(int style, unsigned motif, int epaisseur);
void setcolor(int couleur);
void setfillstyle(int motif, int couleur);
void rectangle(int gauche, int haut, int droite, int bas);
void bar(int gauche, int haut, int droite, int bas);
void fillellipse(int x, int y, int rayon_x, int rayon_y);

// Les pixels (un indice de couleur par octet, ligne après ligne), pour les pilotes et les essais.
const std::uint8_t* Pixels_graphiques();

// Les rangées que les dessins ont touchées depuis le relevé précédent, qui sont alors
// oubliées : un pilote n'a à comparer et à envoyer que celles-là.
std::vector<bool> Prend_rangees_touchees();

// Remet la bibliothèque comme à l'allumage (graphique fermé, sans erreur en attente).
void Reinitialise_graphique();

}  // namespace pc
