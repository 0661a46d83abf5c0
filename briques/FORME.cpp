/*
 * Counts living shapes in NB_FORMES to hold the graphics mode, and moves a shape by erasing,
 * shifting and redrawing it through the derived class's virtual methods.
 */
#include "FORME.h"

#include <string>

#include "pc/texte/console.h"
#include "pc/programme/programme.h"

namespace briques {

std::int16_t NB_FORMES = 0;

namespace {

// Sans mode graphique le jeu ne peut rien montrer : on le dit, on attend une touche, on sort.
void Ouvre_graphique() {
    int pilote = pc::DETECT;
    int mode = 0;
    pc::initgraph(&pilote, &mode, "\\BC\\BGI");
    int code = pc::graphresult();
    if (code == pc::grOk) return;
    pc::Ecrit_sortie_standard(std::string("Erreur graphique: ") + pc::grapherrormsg(code) + "\n");
    pc::Ecrit_sortie_standard("Frappez une touche pour stopper:\n");
    pc::Lit_caractere();
    pc::Termine(1);
}

}  // namespace

FORME::FORME(std::int16_t x, std::int16_t y, COLORS couleur_fond, COLORS couleur_tour, fill_patterns motif_remplissage)
    : Origine(x, y), Couleur_fond(couleur_fond), Couleur_tour(couleur_tour), Motif_remplissage(motif_remplissage) {
    // Tested before the increment, so the mode is requested before the derived constructor's body
    // runs.
    if (NB_FORMES == 0) Ouvre_graphique();
    ++NB_FORMES;
}

FORME::~FORME() {
    if (--NB_FORMES == 0) pc::closegraph();
}

void FORME::Fixe_deplacement(std::int16_t dx, std::int16_t dy) {
    DX = dx;
    DY = dy;
}

void FORME::Deplace() {
    // A null displacement draws nothing, so Deplace cannot serve to force a redraw.
    if (DX == 0 && DY == 0) return;
    // Efface must run while Origine still holds the old position, or the old picture would remain.
    Efface();
    Origine += POINT(DX, DY);
    Dessine();
}

}  // namespace briques
