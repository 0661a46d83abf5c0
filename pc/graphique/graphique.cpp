#include "pc/graphique/graphique.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "pc/backend.h"
#include "pc/temps/cadence.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/graphique/trace.h"
#include "pc/graphique/annotations.h"

namespace pc {
namespace {

// Coûts d'un VGA en 16 couleurs sur une machine d'époque : l'appel, puis chaque pixel
// (un remplissage écrit huit pixels par octet, un trait un par un). L'ellipse pleine
// calcule les bornes de chaque rangée en flottant émulé, sans coprocesseur : c'est sa
// rangée qui coûte, bien plus que ses pixels. Réglés pour que le casse-briques aille
// à 150-300 pixels par seconde mur plein, et pas plus de trois fois plus vite mur vide.
constexpr std::int64_t APPEL_NS = 8000;
constexpr std::int64_t PIXEL_TRAIT_NS = 150;
constexpr std::int64_t PIXEL_REMPLI_NS = 35;
constexpr std::int64_t PIXEL_TEXTE_NS = 250;
constexpr std::int64_t RANGEE_ELLIPSE_NS = 230000;

constexpr std::uint16_t MOTIFS_TRAIT[] = {0xFFFF, 0xCCCC, 0xFF18, 0xFF00};  // SOLID..DASHED

struct ETAT {
    std::array<std::uint8_t, LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE> pixels{};
    bool ouvert = false;
    int erreur = grOk;
    int x = 0, y = 0;              // position courante
    bool suite_polyligne = false;  // la position courante termine un trait
    trace::TRAIT trait;
    trace::REMPLISSAGE remplissage;
    std::int64_t reste_ns = 0;     // coût pas encore compté en microsecondes
    std::vector<bool> touchees = std::vector<bool>(HAUTEUR_GRAPHIQUE, true);
};

ETAT& Etat() {
    static ETAT etat;
    return etat;
}

void Charge(std::int64_t pixels, std::int64_t ns_par_pixel) {
    ETAT& e = Etat();
    e.reste_ns += APPEL_NS + pixels * ns_par_pixel;
    Cadence_charge(e.reste_ns / 1000);
    e.reste_ns %= 1000;
}

// Les rangées haut..bas (dans n'importe quel ordre), coupées à l'écran ; marge : la
// largeur de trait de part et d'autre.
void Touche(int haut, int bas, int marge = 0) {
    if (haut > bas) std::swap(haut, bas);
    haut = std::max(0, haut - marge);
    bas = std::min(HAUTEUR_GRAPHIQUE - 1, bas + marge);
    std::vector<bool>& t = Etat().touchees;
    for (int y = haut; y <= bas; ++y) t[y] = true;
}

int Marge_trait() { return Etat().trait.epaisseur == THICK_WIDTH ? 1 : 0; }

// Une opération de dessin hors du mode graphique ne fait rien et laisse l'erreur.
bool Pret() {
    if (Etat().ouvert) return true;
    Etat().erreur = grNoInitGraph;
    return false;
}

void Styles_par_defaut(ETAT& e) {
    e.x = e.y = 0;
    e.suite_polyligne = false;
    e.trait = {};
    e.remplissage = {};
}

// En mode graphique l'image ; le mode quitté par la console, l'écran texte.
void Presente_mode_graphique(BACKEND& b) {
    if (Ecran().mode_graphique) b.Presente_graphique(Pixels_graphiques());
    else Presente_ecran_texte(b);
}

}  // namespace

void initgraph(int* pilote, int* mode, const char* /*chemin_pilotes : rien à y charger*/) {
    ETAT& e = Etat();
    int demande = pilote ? *pilote : DETECT;
    int code = grOk;
    if (!Backend().Graphique_possible() || (demande != DETECT && demande != VGA)) code = grNotDetected;
    else if (demande == VGA && mode && *mode != VGAHI) code = grInvalidMode;
    if (code != grOk) {
        e.erreur = code;
        if (pilote) *pilote = code;
        return;
    }
    if (pilote) *pilote = VGA;
    if (mode) *mode = VGAHI;
    e.pixels.fill(BLACK);
    annotations::Oublie();
    Touche(0, HAUTEUR_GRAPHIQUE - 1);
    Styles_par_defaut(e);
    e.erreur = grOk;
    e.ouvert = true;
    Ecran().mode_graphique = true;
    Presente_par(&Presente_mode_graphique);
    Backend().Ouvre_graphique();
}

int graphresult() { return std::exchange(Etat().erreur, grOk); }

const char* grapherrormsg(int code) {
    static const std::string textes[] = {
        Cp437("Pas d'erreur"),
        Cp437("Graphique non initialisé"),
        Cp437("Matériel graphique non détecté"),
        Cp437("Fichier de pilote introuvable"),
        Cp437("Mode graphique invalide pour ce pilote"),
        Cp437("Erreur graphique"),
    };
    switch (code) {
        case grOk: return textes[0].c_str();
        case grNoInitGraph: return textes[1].c_str();
        case grNotDetected: return textes[2].c_str();
        case grFileNotFound: return textes[3].c_str();
        case grInvalidMode: return textes[4].c_str();
        default: return textes[5].c_str();
    }
}

void closegraph() {
    ETAT& e = Etat();
    if (!e.ouvert) return;
    e.ouvert = false;
    Ecran().mode_graphique = false;
    Presente_par(&Presente_ecran_texte);
    Backend().Ferme_graphique();
}

void clearviewport() {
    if (!Pret()) return;
    ETAT& e = Etat();
    e.pixels.fill(BLACK);
    annotations::Oublie();
    Touche(0, HAUTEUR_GRAPHIQUE - 1);
    e.x = e.y = 0;
    e.suite_polyligne = false;
    Charge(LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE, PIXEL_REMPLI_NS / 2);
}

void outtextxy(int x, int y, const char* texte) {
    if (!Pret() || !texte) return;
    ETAT& e = Etat();
    Touche(y, y + 7);
    Charge(trace::Texte(e.pixels.data(), x, y, texte, e.trait.couleur), PIXEL_TEXTE_NS);
    annotations::Texte(x, y, e.trait.couleur, texte);
}

void moveto(int x, int y) {
    if (!Pret()) return;
    ETAT& e = Etat();
    e.x = x;
    e.y = y;
    e.suite_polyligne = false;
    e.trait.phase = 0;
}

void lineto(int x, int y) {
    if (!Pret()) return;
    ETAT& e = Etat();
    Touche(e.y, y, Marge_trait());
    annotations::Segment(e.x, e.y, x, y, e.trait, e.suite_polyligne);
    Charge(trace::Segment(e.pixels.data(), e.x, e.y, x, y, e.trait, e.suite_polyligne), PIXEL_TRAIT_NS);
    e.x = x;
    e.y = y;
    e.suite_polyligne = true;
}

void linerel(int dx, int dy) { lineto(Etat().x + dx, Etat().y + dy); }

void setlinestyle(int style, unsigned motif, int epaisseur) {
    ETAT& e = Etat();
    if (style < SOLID_LINE || style > USERBIT_LINE || (epaisseur != NORM_WIDTH && epaisseur != THICK_WIDTH)) {
        e.erreur = grError;
        return;
    }
    e.trait.motif = style == USERBIT_LINE ? static_cast<std::uint16_t>(motif) : MOTIFS_TRAIT[style];
    e.trait.epaisseur = epaisseur;
    e.trait.phase = 0;
}

void setcolor(int couleur) { Etat().trait.couleur = static_cast<std::uint8_t>(couleur & 15); }

void setfillstyle(int motif, int couleur) {
    ETAT& e = Etat();
    if (motif < EMPTY_FILL || motif > USER_FILL) {
        e.erreur = grError;
        return;
    }
    e.remplissage = {motif, static_cast<std::uint8_t>(couleur & 15)};
}

void rectangle(int gauche, int haut, int droite, int bas) {
    if (!Pret()) return;
    ETAT& e = Etat();
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    // Le tour, comme une polyligne fermée partie du coin haut gauche ; la position
    // courante ne bouge pas.
    Touche(haut, bas, Marge_trait());
    trace::TRAIT trait = e.trait;
    trait.phase = 0;
    std::uint8_t* p = e.pixels.data();
    int n = trace::Segment(p, gauche, haut, droite, haut, trait, false);
    n += trace::Segment(p, droite, haut, droite, bas, trait, true);
    n += trace::Segment(p, droite, bas, gauche, bas, trait, true);
    n += trace::Segment(p, gauche, bas, gauche, haut, trait, true);
    Charge(n, PIXEL_TRAIT_NS);
}

void bar(int gauche, int haut, int droite, int bas) {
    if (!Pret()) return;
    ETAT& e = Etat();
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    Touche(haut, bas);
    std::int64_t n = 0;
    for (int y = haut; y <= bas; ++y) n += trace::Remplit_ligne(e.pixels.data(), y, gauche, droite, e.remplissage);
    Charge(n, PIXEL_REMPLI_NS);
}

void fillellipse(int x, int y, int rayon_x, int rayon_y) {
    if (!Pret()) return;
    ETAT& e = Etat();
    Touche(y - std::abs(rayon_y), y + std::abs(rayon_y));
    std::int64_t n = trace::Ellipse_pleine(e.pixels.data(), x, y, rayon_x, rayon_y, e.trait.couleur, e.remplissage);
    Cadence_charge((2 * std::abs(rayon_y) + 1) * RANGEE_ELLIPSE_NS / 1000);
    Charge(n, PIXEL_REMPLI_NS);
}

const std::uint8_t* Pixels_graphiques() { return Etat().pixels.data(); }

std::vector<bool> Prend_rangees_touchees() {
    return std::exchange(Etat().touchees, std::vector<bool>(HAUTEUR_GRAPHIQUE, false));
}

void Reinitialise_graphique() {
    Etat() = ETAT{};
    annotations::Oublie();
}

}  // namespace pc
