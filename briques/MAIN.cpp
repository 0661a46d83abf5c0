#include "MAIN.h"

#include <cstdint>

#include "BRIQUE.h"
#include "CADRE.h"
#include "CERCLE.h"
#include "NOTES.h"
#include "RAQUETTE.h"
#include "pc/bios.h"
#include "pc/programme.h"

namespace briques {
namespace {

constexpr int RANGEES = 8;
constexpr int COLONNES = 20;
constexpr int RESERVES = 5;
constexpr std::int16_t PAS_RAQUETTE = 5;
constexpr int LARGEUR_ECRAN = 640;

// Mots du clavier BIOS (balayage << 8 | caractère).
constexpr std::uint16_t ESPACE = 0x3920;
constexpr std::uint16_t ECHAP = 0x011B;
constexpr std::uint16_t ENTREE = 0x1C0D;
constexpr std::uint16_t GAUCHE = 0x4B00;
constexpr std::uint16_t DROITE = 0x4D00;

struct JEU {
    CADRE& cadre;
    BRIQUE* (&mur)[RANGEES][COLONNES];
    CERCLE& balle;
    RAQUETTE& raquette;
};

void Touche(JEU& j, std::uint16_t mot) {
    switch (mot) {
    case ESPACE: j.balle.Fixe_deplacement(1, -3); break;
    // Sans détruire les formes : c'est la plate-forme qui rend l'écran.
    case ECHAP: pc::Termine(0);
    case ENTREE: MUSIQUE("MARSEILL.MUS"); break;
    case GAUCHE:
        if (j.raquette.Valeur_X() + j.raquette.Valeur_DX() >= 0) {
            j.raquette.Fixe_deplacement(-PAS_RAQUETTE, 0);
            j.raquette.Deplace();
        }
        break;
    case DROITE:
        if (j.raquette.Valeur_X() + j.raquette.Valeur_L() + j.raquette.Valeur_DX() < LARGEUR_ECRAN) {
            j.raquette.Fixe_deplacement(PAS_RAQUETTE, 0);
            j.raquette.Deplace();
        }
        break;
    default: break;
    }
}

void Contacts(JEU& j) {
    char r = j.raquette.Cote_touche(j.balle);
    if (r == 'D' || r == 'G' || r == 'H') j.balle.Rebondit(r);
    switch (j.cadre.Cote_touche(j.balle)) {
    case 'G': j.balle.Rebondit('D'); break;
    case 'D': j.balle.Rebondit('G'); break;
    case 'H': j.balle.Rebondit('B'); break;
    case 'B': j.balle.Fixe_deplacement(0, 0); break;
    default: break;
    }
    // Tout le mur à chaque passe, même après un contact.
    for (auto& rangee : j.mur)
        for (BRIQUE* brique : rangee) {
            char b = brique->Cote_touche(j.balle);
            if (b == 'B' || b == 'D' || b == 'G' || b == 'H') j.balle.Rebondit(b);
        }
}

}  // namespace

void Joue_briques() {
    CADRE cadre(0, 0, 639, 434, pc::BLACK, pc::WHITE, pc::SOLID_FILL);
    BRIQUE* mur[RANGEES][COLONNES];
    for (int r = 0; r < RANGEES; ++r)
        for (int c = 0; c < COLONNES; ++c)
            mur[r][c] = new BRIQUE(static_cast<std::int16_t>(32 * c), static_cast<std::int16_t>(25 * r), 32, 25,
                                   static_cast<COLORS>(r + 1), pc::WHITE, pc::SOLID_FILL, 3);
    CERCLE balle(320, 412, 6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
    RAQUETTE raquette(290, 420, 60, 10, pc::RED, pc::WHITE, pc::SOLID_FILL);
    CERCLE* reserve[RESERVES];
    for (int i = 0; i < RESERVES; ++i)
        reserve[i] = new CERCLE(static_cast<std::int16_t>(450 + 20 * i), 440, 4, pc::GREEN, pc::WHITE, pc::SOLID_FILL);

    cadre.Dessine();
    for (auto& rangee : mur)
        for (BRIQUE* brique : rangee) brique->Dessine();
    balle.Dessine();
    raquette.Dessine();
    for (CERCLE* r : reserve) r->Dessine();
    balle.Fixe_deplacement(0, 0);
    raquette.Fixe_deplacement(0, 0);

    // Pas de délai ici : le rythme est celui des dessins, que la machine fait payer.
    JEU jeu{cadre, mur, balle, raquette};
    for (;;) {
        if (pc::Bios_touche_prete()) Touche(jeu, pc::Bios_lit_clavier());
        Contacts(jeu);
        balle.Deplace();
    }
}

}  // namespace briques
