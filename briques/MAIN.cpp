/*
 * Runs the default brick game: it builds the shapes, draws them, then repeats passes until Escape
 * ends the program. Each pass takes at most one key, lets contacts change the ball's displacement,
 * then moves the ball by it. That displacement links the steps: at zero the ball stays put until
 * Space sets it. Met_en_place must come before the first Passe.
 */
#include "MAIN.h"

#include <cstdint>

#include "NOTES.h"
#include "pc/texte/bios.h"
#include "pc/programme/programme.h"

namespace briques {
namespace {

constexpr std::int16_t PAS_RAQUETTE = 5;
constexpr int LARGEUR_ECRAN = 640;

// Mots du clavier BIOS (balayage << 8 | caractère).
constexpr std::uint16_t ESPACE = 0x3920;
constexpr std::uint16_t ECHAP = 0x011B;
constexpr std::uint16_t ENTREE = 0x1C0D;
constexpr std::uint16_t GAUCHE = 0x4B00;
constexpr std::uint16_t DROITE = 0x4D00;

MUR Construit_mur() {
    MUR mur;
    // The grid spans the 640-pixel width with 20 columns of 32. The last brick, r = 7 and c = 19,
    // starts at x 608, y 175 and takes colour 8.
    for (int r = 0; r < RANGEES; ++r)
        for (int c = 0; c < COLONNES; ++c)
            mur[r][c] = new BRIQUE(static_cast<std::int16_t>(32 * c), static_cast<std::int16_t>(25 * r), 32, 25,
                                   static_cast<COLORS>(r + 1), pc::WHITE, pc::SOLID_FILL, 3);
    return mur;
}

std::array<CERCLE*, RESERVES> Construit_reserve() {
    std::array<CERCLE*, RESERVES> reserve;
    for (int i = 0; i < RESERVES; ++i)
        reserve[i] = new CERCLE(static_cast<std::int16_t>(450 + 20 * i), 440, 4, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    return reserve;
}

void Touche(PARTIE& p, std::uint16_t mot) {
    RAQUETTE& raquette = p.raquette;
    switch (mot) {
    case ESPACE: p.balle.Fixe_deplacement(1, -3); break;
    // Sans détruire les formes : c'est la plate-forme qui rend l'écran.
    case ECHAP: pc::Termine(0);
    case ENTREE: MUSIQUE("MARSEILL.MUS"); break;
    case GAUCHE:
        // Both arrow tests read the displacement left by the previous move. At x 575 with DX 5,
        // the right one gets 575 + 60 + 5 = 640 and refuses; at x 0 with DX -5, the left one gets
        // -5 and refuses.
        if (raquette.Valeur_X() + raquette.Valeur_DX() >= 0) {
            raquette.Fixe_deplacement(-PAS_RAQUETTE, 0);
            raquette.Deplace();
        }
        break;
    case DROITE:
        if (raquette.Valeur_X() + raquette.Valeur_L() + raquette.Valeur_DX() < LARGEUR_ECRAN) {
            raquette.Fixe_deplacement(PAS_RAQUETTE, 0);
            raquette.Deplace();
        }
        break;
    default: break;
    }
}

void Contacts(PARTIE& p) {
    char r = p.raquette.Cote_touche(p.balle);
    if (r == 'D' || r == 'G' || r == 'H') p.balle.Rebondit(r);
    // The ball is inside the frame, so sides are swapped: meeting the frame's left edge is like
    // hitting the right face of an obstacle.
    switch (p.cadre.Cote_touche(p.balle)) {
    case 'G': p.balle.Rebondit('D'); break;
    case 'D': p.balle.Rebondit('G'); break;
    case 'H': p.balle.Rebondit('B'); break;
    case 'B': p.balle.Fixe_deplacement(0, 0); break;
    default: break;
    }
    // Tout le mur à chaque passe, même après un contact.
    for (auto& rangee : p.mur)
        for (BRIQUE* brique : rangee) {
            char b = brique->Cote_touche(p.balle);
            if (b == 'B' || b == 'D' || b == 'G' || b == 'H') p.balle.Rebondit(b);
        }
}

}  // namespace

PARTIE::PARTIE()
    : cadre(0, 0, 639, 434, pc::BLACK, pc::WHITE, pc::SOLID_FILL),
      mur(Construit_mur()),
      balle(320, 412, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL),
      raquette(290, 420, 60, 10, pc::RED, pc::WHITE, pc::SOLID_FILL),
      reserve(Construit_reserve()) {}

void Met_en_place(PARTIE& p) {
    p.cadre.Dessine();
    for (auto& rangee : p.mur)
        for (BRIQUE* brique : rangee) brique->Dessine();
    p.balle.Dessine();
    p.raquette.Dessine();
    for (CERCLE* r : p.reserve) r->Dessine();
    p.balle.Fixe_deplacement(0, 0);
    p.raquette.Fixe_deplacement(0, 0);
}

void Passe(PARTIE& p) {
    // Reading only when a key is ready keeps the pass from waiting on the keyboard. Enter still
    // holds the ball while the tune plays, since MUSIQUE plays it before returning.
    if (pc::Bios_touche_prete()) Touche(p, pc::Bios_lit_clavier());
    Contacts(p);
    p.balle.Deplace();
}

void Joue(PARTIE& p) {
    Met_en_place(p);
    // Pas de délai ici : le rythme est celui des dessins, que la machine fait payer.
    for (;;) Passe(p);
}

void Joue_briques() {
    PARTIE partie;
    Joue(partie);
}

}  // namespace briques
