/*
 * Draws three sine curves over 31 days and waits for the key that decides what comes next.
 * Dessine_biorythme opens graphics mode, draws axes and curves, and leaves the mode open;
 * Trace_biorythme adds the key wait and closes it. The drawing helpers share the library's pen
 * position and line style, so the order of calls matters.
 */
#include "biorythme/courbes.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "ecran/ecran.h"
#include "pc/graphique/graphique.h"
#include "pc/programme/programme.h"

namespace biorythme {
namespace {

constexpr int ORIGINE_X = 64;    // jour 0 et axe vertical
constexpr int ZERO_Y = 170;      // valeur 0
// Axe_des_valeurs repeats this scale in plain numbers: it starts at y 20 (170 - 150) and goes down
// 20 steps of 15 to y 320. Change both together.
constexpr int AMPLITUDE = 150;   // pixels pour la valeur 1
constexpr int LARGEUR_JOUR = 16;
constexpr int JOURS = 31;

struct CYCLE {
    int periode;
    int pas_par_jour;
    unsigned motif;  // 0 : trait plein
    int legende_x;   // début du trait de légende ; le texte commence 12 pixels plus à gauche
    const char* nom;
};
constexpr CYCLE CYCLES[] = {
    {23, 16, 0, 20, "Cycle Physique"},
    {28, 4, 0x3333, 220, "Cycle Emotionnel"},
    {33, 2, 0x0F0F, 420, "Cycle Intellectuel"},
};

void Demarre_graphique() {
    int pilote = pc::DETECT, mode = 0;
    pc::initgraph(&pilote, &mode, "");
    if (pc::graphresult() != pc::grOk) pc::Termine(1);
}

void Axe_des_valeurs() {
    pc::moveto(ORIGINE_X - 5, 20);
    for (int i = 0; i < 20; ++i) {
        pc::linerel(5, 0);
        pc::linerel(0, 15);
        pc::linerel(-5, 0);
    }
    // Une étiquette pour deux graduations, de 1.0 à -1.0, à la hauteur de la sienne.
    for (int i = 1; i <= 21; i += 2) {
        // Rounding to whole tenths first keeps a tiny negative remainder from printing as -0.0: i
        // = 11 gives 0 and i = 21 gives -10, shown as -1.0.
        long dixiemes = std::lround((1.0 - (i - 1) * 0.1) * 10);
        char etiquette[8];
        std::snprintf(etiquette, sizeof etiquette, "%4.1f", dixiemes / 10.0);
        pc::outtextxy(16, 15 * i + 2, etiquette);
    }
}

void Axe_des_jours(const DATE& examen, int longueur_mois) {
    pc::moveto(ORIGINE_X, ZERO_Y + 4);
    for (int t = 0; t < JOURS; ++t) {
        pc::linerel(0, -4);
        pc::linerel(LARGEUR_JOUR, 0);
        pc::linerel(0, 4);
    }
    // Un seul passage au mois suivant, avec la longueur du mois d'examen.
    for (int t = 1; t <= JOURS; t += 2) {
        int jour = examen.jour + t;
        // Exam on day 20 of a 30-day month: t = 9 prints 29, while t = 11 gives 31 and prints 01.
        if (t > longueur_mois - examen.jour) jour -= longueur_mois;
        pc::outtextxy(LARGEUR_JOUR * t + 56, 180, ecran::Chiffres(static_cast<std::uint16_t>(jour), 2).c_str());
    }
}

int Ordonnee(std::int32_t nombre_jours, double t, int periode) {
    // nearbyint : les moitiés vont au pair, comme l'arrondi par défaut du processeur.
    double valeur = AMPLITUDE * std::sin(2 * std::numbers::pi * (nombre_jours + t) / periode);
    // Screen y grows downwards, hence the subtraction: a value of +150 lands on y 20, and -150 on
    // y 320.
    return ZERO_Y - static_cast<int>(std::nearbyint(valeur));
}

void Trace_cycle(const CYCLE& c, std::int32_t nombre_jours) {
    // A zero pattern leaves the current style alone, so the solid cycle must stay first in CYCLES,
    // before a dashed one changes it.
    if (c.motif) pc::setlinestyle(pc::USERBIT_LINE, c.motif, pc::NORM_WIDTH);
    pc::moveto(ORIGINE_X, Ordonnee(nombre_jours, 0, c.periode));
    // With 16, 4 or 2 steps a day, each step is 1, 4 or 8 whole pixels; the last point is always x
    // = 64 + 31 * 16 = 560.
    for (int k = 1; k <= JOURS * c.pas_par_jour; ++k)
        pc::lineto(ORIGINE_X + k * LARGEUR_JOUR / c.pas_par_jour,
                   Ordonnee(nombre_jours, static_cast<double>(k) / c.pas_par_jour, c.periode));
    pc::moveto(c.legende_x, 402);
    pc::lineto(c.legende_x + 56, 402);
    pc::outtextxy(c.legende_x - 12, 410, c.nom);
}

char Attend_choix() {
    for (;;) {
        char touche = static_cast<char>(ecran::Lit_touche());
        if (touche >= 'a' && touche <= 'z') touche = static_cast<char>(touche - 'a' + 'A');
        if (touche == 'N' || touche == 'E' || touche == 'F') return touche;
    }
}

}  // namespace

void Dessine_biorythme(const DATE& examen, std::int32_t nombre_jours, bool bissextile) {
    int longueur_mois = Jours_du_mois(examen.mois, bissextile);
    Demarre_graphique();
    pc::clearviewport();
    pc::outtextxy(0, 0, ecran::Centre("BIORYTHME", 80, ' ').c_str());
    Axe_des_valeurs();
    Axe_des_jours(examen, longueur_mois);
    for (const CYCLE& c : CYCLES) Trace_cycle(c, nombre_jours);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::outtextxy(8, 440, "Nouvelle date de Naissance (N), d'Examen (E) ou Fin (F)");
}

char Trace_biorythme(const DATE& examen, std::int32_t nombre_jours, bool bissextile) {
    Dessine_biorythme(examen, nombre_jours, bissextile);
    char choix = Attend_choix();
    // Closed only after the key is read, so the graph stays up while the user chooses.
    pc::closegraph();
    return choix;
}

}  // namespace biorythme
