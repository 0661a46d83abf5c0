/*
 * Keeps the keyboard buffer and passes cursor and page settings to the text screen state. Drivers
 * add words at the back with Clavier_depose; programs look at or take them from the front. A
 * reader facing an empty buffer waits through the backend or the pacing code.
 */
#include "pc/texte/bios.h"

#include <deque>

#include "pc/backend.h"
#include "pc/temps/cadence.h"
#include "pc/texte/ecran_texte.h"

namespace pc {
namespace {

std::deque<std::uint16_t>& Tampon() {
    static std::deque<std::uint16_t> tampon;
    return tampon;
}

bool Touche_en_attente() { return !Tampon().empty(); }

SCRUTATION scrutation_clavier;

}  // namespace

void Bios_forme_curseur(std::uint8_t premiere, std::uint8_t derniere) {
    Ecran().debut_curseur = premiere;
    Ecran().fin_curseur = derniere;
}

void Bios_place_curseur(std::uint8_t page, std::uint8_t ligne, std::uint8_t colonne) {
    if (page >= NB_PAGES) return;
    Ecran().curseur[page] = {colonne, ligne};
}

void Bios_page_affichee(std::uint8_t page) {
    if (page < NB_PAGES) Ecran().page_affichee = page;
}

// Loops because a wait may end without any key having arrived.
std::uint16_t Bios_lit_clavier() {
    while (Tampon().empty()) Rafraichit_et_attend(-1);
    std::uint16_t mot = Tampon().front();
    Tampon().pop_front();
    return mot;
}

bool Bios_touche_prete(std::uint16_t* mot) {
    // Une boucle qui ne fait que tester le clavier dort au lieu de tourner (voir cadence.h).
    if (Tampon().empty()) Cadence_scrute(scrutation_clavier, Touche_en_attente);
    if (Tampon().empty()) return false;
    if (mot) *mot = Tampon().front();
    return true;
}

std::uint8_t& Etat_clavier_bios() {
    static std::uint8_t etat = 0;
    return etat;
}

namespace {
std::uint32_t depots = 0;
}  // namespace

// The counter never goes down, even when keys are read, so a waiter can compare two readings to
// detect an arrival.
void Clavier_depose(std::uint16_t mot) {
    Tampon().push_back(mot);
    ++depots;
}

std::uint32_t Clavier_depots() { return depots; }

bool Clavier_tampon_vide() { return Tampon().empty(); }

// The polling state goes too, so earlier tests do not affect the next one.
void Vide_tampon_clavier() {
    Tampon().clear();
    scrutation_clavier = {};
}

}  // namespace pc
