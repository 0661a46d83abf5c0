/*
 * Runs the game from the first wall to the score table. Joue_partie_complete repeats Passe_partie,
 * which reads the commands, tests the contacts, moves the ball and then settles a lost ball or a
 * finished wall. All state lives in the JEU passed by reference, whose wall and reserve balls are
 * raw pointers released by Remplace_mur and Libere. Drawing is incremental: each function erases
 * and redraws just what it changes, so the order of calls matters on screen.
 */
#include "JEU.h"

#include <algorithm>
#include <string>

#include "NOTES.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"
#include "pc/texte/bios.h"

namespace briques {
namespace {

using pc::bios::DROITE;
using pc::bios::ECHAP;
using pc::bios::ENTREE;
using pc::bios::ESPACE;
using pc::bios::GAUCHE;
using pc::bios::RETOUR_ARRIERE;
// Pixels per key press, used when the held state of the arrows is not available.
constexpr std::int16_t PAS_RAQUETTE = 5;
constexpr int Y_BANDEAU = 452;
constexpr int VITESSE_MAX = 5;

// Vertical speed in pixels per pass: 3 on wall 1, 4 on wall 2, then 5 from wall 3 on.
int Vitesse(const JEU& jeu) { return std::min(2 + jeu.niveau, VITESSE_MAX); }

// Un déplacement d'un coup, sans rien changer à la vitesse qu'on laisse ensuite.
template <typename F>
void Place(F& forme, int x, int y, int dx_apres, int dy_apres) {
    // The jump is expressed as a displacement so that Deplace erases the old place and draws the
    // new one. If the shape is already there, nothing is redrawn.
    forme.Fixe_deplacement(static_cast<std::int16_t>(x - forme.Valeur_X()), static_cast<std::int16_t>(y - forme.Valeur_Y()));
    forme.Deplace();
    forme.Fixe_deplacement(static_cast<std::int16_t>(dx_apres), static_cast<std::int16_t>(dy_apres));
}

// Centres the ball on the paddle with zero speed, so the Deplace of each pass leaves it still
// until ESPACE launches it.
void Pose_balle(JEU& jeu) {
    const RAQUETTE& r = jeu.formes.raquette;
    Place(jeu.formes.balle, r.Valeur_X() + r.Valeur_L() / 2, 412, 0, 0);
    jeu.lancee = false;
}

void Texte(int x, int y, const std::string& texte, int couleur = pc::WHITE) {
    pc::setcolor(couleur);
    pc::outtextxy(x, y, texte.c_str());
}

void Efface_zone(int x1, int y1, int x2, int y2) {
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    pc::bar(x1, y1, x2, y2);
}

// The caller owns the bricks. Colours start at r + 1 because 0 is black, the background.
MUR Construit_mur(int coups) {
    MUR mur;
    for (int r = 0; r < RANGEES; ++r)
        for (int c = 0; c < COLONNES; ++c)
            mur[r][c] = new BRIQUE(static_cast<std::int16_t>(32 * c), static_cast<std::int16_t>(25 * r), 32, 25,
                                   static_cast<COLORS>(r + 1), pc::WHITE, pc::SOLID_FILL,
                                   static_cast<std::int16_t>(coups));
    return mur;
}

// The old bricks go before the new ones are built; the ball, still alive, keeps NB_FORMES above
// zero, so the graphics mode stays open meanwhile.
void Remplace_mur(JEU& jeu, int coups) {
    for (auto& rangee : jeu.formes.mur)
        for (BRIQUE*& b : rangee) delete b;
    jeu.formes.mur = Construit_mur(coups);
    for (auto& rangee : jeu.formes.mur)
        for (BRIQUE* b : rangee)
            if (b->Valeur_Max_impacts() > 0) b->Dessine();
}

void Deplace_raquette(JEU& jeu, int pas) {
    RAQUETTE& r = jeu.formes.raquette;
    // The clamp keeps the whole paddle on screen, whatever the step, including a long jump to the
    // mouse.
    const int x = std::clamp(r.Valeur_X() + pas, 0, pc::LARGEUR_GRAPHIQUE - r.Valeur_L() - 1);
    Place(r, x, r.Valeur_Y(), 0, 0);
    if (!jeu.lancee) Pose_balle(jeu);
}

// Blocks the whole game, since no pass runs during this loop. Keys other than P and ECHAP are
// swallowed.
void Pause() {
    Texte(288, 300, "PAUSE");
    for (;;) {
        const std::uint16_t mot = pc::Bios_lit_clavier();
        if (mot == ECHAP) pc::Termine(0);
        if ((mot & 0xFF) == 'p' || (mot & 0xFF) == 'P') break;
    }
    Efface_zone(288, 300, 288 + 5 * 8, 307);
}

// Là où la fenêtre dit ce qui est tenu : la flèche enfoncée déplace la raquette à vitesse
// fixe, la souris qui bouge l'amène sous elle.
void Commandes_tenues(JEU& jeu, const pc::COMMANDES_TENUES& c) {
    // Both arrows held together cancel out.
    if (c.gauche != c.droite) Deplace_raquette(jeu, c.gauche ? -PAS_TENU : PAS_TENU);
    // Reacting to a change of position, not to the position itself, lets a still mouse leave the
    // arrows in charge. A negative value moves nothing.
    if (c.souris_x >= 0 && c.souris_x != jeu.souris_vue) {
        const RAQUETTE& r = jeu.formes.raquette;
        Deplace_raquette(jeu, c.souris_x - (r.Valeur_X() + r.Valeur_L() / 2));
    }
    jeu.souris_vue = c.souris_x;
}

void Touche(JEU& jeu, std::uint16_t mot, bool tenues) {
    // Les répétitions d'une flèche tenue doubleraient le déplacement à vitesse fixe.
    if (tenues && (mot == GAUCHE || mot == DROITE)) return;
    switch (mot) {
    case ESPACE:
        if (!jeu.lancee) {
            // Y grows downwards, so the negative speed sends the ball up: (1, -3) on wall 1.
            jeu.formes.balle.Fixe_deplacement(1, static_cast<std::int16_t>(-Vitesse(jeu)));
            jeu.lancee = true;
        }
        break;
    case ECHAP: pc::Termine(0);
    case ENTREE: MUSIQUE("MARSEILL.MUS"); break;
    case GAUCHE: Deplace_raquette(jeu, -PAS_RAQUETTE); break;
    case DROITE: Deplace_raquette(jeu, PAS_RAQUETTE); break;
    default:
        if ((mot & 0xFF) == 'p' || (mot & 0xFF) == 'P') Pause();
        break;
    }
}

// Là où la balle touche la raquette décide de l'angle : le bord renvoie de biais, le
// milieu presque droit.
void Renvoie(JEU& jeu) {
    CERCLE& balle = jeu.formes.balle;
    const RAQUETTE& r = jeu.formes.raquette;
    const int ecart = balle.Valeur_X() - (r.Valeur_X() + r.Valeur_L() / 2);
    // 20 pixels right of centre gives 20 / 6 = 3; 5 pixels gives 0, and the next line then keeps
    // the incoming side with 1 or -1, so the ball never leaves vertically.
    int dx = std::clamp(ecart / 6, -4, 4);
    if (dx == 0) dx = balle.Valeur_DX() < 0 ? -1 : 1;
    balle.Fixe_deplacement(static_cast<std::int16_t>(dx), static_cast<std::int16_t>(-Vitesse(jeu)));
}

bool Contacts(JEU& jeu) {
    PARTIE& p = jeu.formes;
    const char r = p.raquette.Cote_touche(p.balle);
    if (r == 'H') Renvoie(jeu);
    else if (r == 'D' || r == 'G') p.balle.Rebondit(r);
    bool perdue = false;
    // The frame is touched from inside, so the letters are swapped: its left wall acts as the
    // right face of an obstacle. The bottom does not bounce, it loses the ball.
    switch (p.cadre.Cote_touche(p.balle)) {
    case 'G': p.balle.Rebondit('D'); break;
    case 'D': p.balle.Rebondit('G'); break;
    case 'H': p.balle.Rebondit('B'); break;
    case 'B': perdue = true; break;
    default: break;
    }
    for (auto& rangee : p.mur)
        for (BRIQUE* brique : rangee) {
            const int avant = brique->Valeur_Impacts();
            // Taken before the test, so that the brick bonus is paid once, on the pass where the
            // brick falls.
            const bool debout = brique->Valeur_Max_impacts() - avant > 0;
            const char b = brique->Cote_touche(p.balle);
            if (b == 'B' || b == 'D' || b == 'G' || b == 'H') p.balle.Rebondit(b);
            // One test can count several hits: a corner touched on 'G' and 'H' adds two, and both
            // score, though just the last letter comes back.
            const int coups = brique->Valeur_Impacts() - avant;
            jeu.score += POINTS_COUP * coups;
            if (debout && brique->Valeur_Max_impacts() - brique->Valeur_Impacts() <= 0) jeu.score += POINTS_BRIQUE;
        }
    return perdue;
}

std::string Nom_tape(int x, int y) {
    std::string nom;
    for (;;) {
        // One cell more than the longest name, for the cursor.
        Efface_zone(x, y, x + 8 * (static_cast<int>(LONGUEUR_NOM_SCORE) + 1), y + 7);
        Texte(x, y, nom + "_");
        const std::uint16_t mot = pc::Bios_lit_clavier();
        const char c = static_cast<char>(mot & 0xFF);
        if (mot == ENTREE) break;
        if (mot == ECHAP) pc::Termine(0);
        if (mot == RETOUR_ARRIERE && !nom.empty()) nom.pop_back();
        else if (c >= 0x20 && c < 0x7F && nom.size() < LONGUEUR_NOM_SCORE) nom += c;
    }
    Efface_zone(x, y, x + 8 * (static_cast<int>(LONGUEUR_NOM_SCORE) + 1), y + 7);
    Texte(x, y, nom.empty() ? "ANONYME" : nom);
    return nom.empty() ? "ANONYME" : nom;
}

}  // namespace

// A brick built with zero hits counts as destroyed, and so does one hit beyond its maximum.
bool Mur_detruit(const MUR& mur) {
    for (const auto& rangee : mur)
        for (const BRIQUE* b : rangee)
            if (b->Valeur_Max_impacts() - b->Valeur_Impacts() > 0) return false;
    return true;
}

void Dessine_bandeau(const JEU& jeu) {
    Efface_zone(0, 440, 440, 479);
    Texte(8, Y_BANDEAU, "SCORE " + std::to_string(jeu.score));
    Texte(200, Y_BANDEAU, "MUR " + std::to_string(jeu.niveau));
    Texte(300, Y_BANDEAU, "P : PAUSE");
    Texte(8, 466, "ESPACE : BALLE SUIVANTE", pc::LIGHTGRAY);
}

void Commence(JEU& jeu) {
    // For 3 hits the wall already held by jeu is kept. The walls of later levels and new games
    // take 3 whatever this setting.
    if (jeu.coups_par_brique != 3) Remplace_mur(jeu, jeu.coups_par_brique);
    Met_en_place(jeu.formes);
    Pose_balle(jeu);
    Dessine_bandeau(jeu);
}

ISSUE Passe_partie(JEU& jeu) {
    const pc::COMMANDES_TENUES tenues = pc::Commandes_tenues();
    if (tenues.disponible) Commandes_tenues(jeu, tenues);
    // At most one key is read per pass, so the ball keeps moving while others wait.
    if (pc::Bios_touche_prete()) Touche(jeu, pc::Bios_lit_clavier(), tenues.disponible);
    const int score = jeu.score;
    // Contacts come before the move, so a bounce already steers this pass's displacement.
    const bool perdue = Contacts(jeu);
    jeu.formes.balle.Deplace();
    // A lost ball is settled before the wall: if the last brick falls in the same pass, the wall
    // is changed on the next one, provided a reserve was left.
    if (perdue) {
        if (jeu.reserves == 0) return ISSUE::PARTIE_PERDUE;
        // Reserves are used from the highest index down: with 2 left, reserve[1] goes. It is
        // erased here but stays allocated until Libere.
        CERCLE* derniere = jeu.formes.reserve[--jeu.reserves];
        derniere->Efface();
        Pose_balle(jeu);
        jeu.formes.raquette.Dessine();
        Dessine_bandeau(jeu);
        return ISSUE::BALLE_PERDUE;
    }
    if (Mur_detruit(jeu.formes.mur)) {
        ++jeu.niveau;
        jeu.formes.balle.Efface();
        Remplace_mur(jeu, 3);
        Pose_balle(jeu);
        Dessine_bandeau(jeu);
        return ISSUE::MUR_DETRUIT;
    }
    if (jeu.score != score) Dessine_bandeau(jeu);
    return ISSUE::CONTINUE;
}

bool Fin_de_partie(JEU& jeu) {
    Efface_zone(120, 210, 519, 430);
    Texte(260, 220, "PARTIE TERMINEE");
    Texte(260, 236, "SCORE " + std::to_string(jeu.score));
    std::vector<SCORE> scores = Charge_scores();
    if (Entre_aux_meilleurs(scores, jeu.score)) {
        Texte(176, 256, "VOTRE NOM :");
        Ajoute_score(scores, {jeu.score, Nom_tape(272, 256)});
        // Sans dossier inscriptible, la liste se montre quand même.
        Enregistre_scores(scores);
    }
    Texte(240, 276, "MEILLEURS SCORES");
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string points = std::to_string(scores[i].points);
        // Points are right-aligned on 8 columns: 1250 gets four leading spaces.
        Texte(200, 292 + 12 * static_cast<int>(i), std::string(8 - points.size(), ' ') + points + "  " + scores[i].nom);
    }
    Texte(152, 420, "ESPACE : NOUVELLE PARTIE   ECHAP : FIN");
    for (;;) {
        const std::uint16_t mot = pc::Bios_lit_clavier();
        if (mot == ECHAP) return false;
        if (mot == ESPACE) return true;
    }
}

// The counters are reset first because Dessine_bandeau displays them.
void Recommence(JEU& jeu) {
    jeu.score = 0;
    jeu.niveau = 1;
    jeu.reserves = RESERVES;
    Remplace_mur(jeu, 3);
    Met_en_place(jeu.formes);
    Pose_balle(jeu);
    Dessine_bandeau(jeu);
}

// Nulling the pointers makes a second call harmless, but the wall can no longer be walked by
// Contacts or Mur_detruit.
void Libere(JEU& jeu) {
    for (auto& rangee : jeu.formes.mur)
        for (BRIQUE*& b : rangee) delete b, b = nullptr;
    for (CERCLE*& r : jeu.formes.reserve) delete r, r = nullptr;
}

void Joue_partie_complete() {
    JEU jeu;
    Commence(jeu);
    for (;;) {
        // A lost ball or a destroyed wall needs nothing here, as Passe_partie has already prepared
        // what follows.
        if (Passe_partie(jeu) != ISSUE::PARTIE_PERDUE) continue;
        if (!Fin_de_partie(jeu)) pc::Termine(0);
        Recommence(jeu);
    }
}

}  // namespace briques
