/*
 * Keeps the BIOS side of the keyboard and cursor. Clavier_depose queues key words in one shared
 * buffer; Bios_lit_clavier removes the oldest while Bios_touche_prete only looks at it, and both
 * let the backend run when the buffer is empty.
 */
#include "pc/bios.h"

#include <deque>

#include "pc/backend.h"
#include "pc/cadence.h"
#include "pc/ecran_texte.h"

namespace pc {
namespace {

std::deque<std::uint16_t>& Tampon() {
    static std::deque<std::uint16_t> tampon;
    return tampon;
}

}  // namespace

void Bios_forme_curseur(std::uint8_t premiere, std::uint8_t derniere) {
    Ecran().debut_curseur = premiere;
    Ecran().fin_curseur = derniere;
}

void Bios_place_curseur(std::uint8_t page, std::uint8_t ligne, std::uint8_t colonne) {
    // An unknown page is ignored, which keeps the index inside curseur.
    if (page >= NB_PAGES) return;
    Ecran().curseur[page] = {colonne, ligne};
}

void Bios_page_affichee(std::uint8_t page) {
    if (page < NB_PAGES) Ecran().page_affichee = page;
}

// The buffer is tested again after each wait, since a wait may end without a key.
std::uint16_t Bios_lit_clavier() {
    while (Tampon().empty()) Rafraichit_et_attend(-1);
    std::uint16_t mot = Tampon().front();
    Tampon().pop_front();
    return mot;
}

bool Bios_touche_prete(std::uint16_t* mot) {
    // Qui scrute le clavier en boucle dort d'abord le temps que ses dessins auraient pris.
    if (Tampon().empty()) {
        Cadence_rattrape();
        Rafraichit_et_attend(0);
    }
    if (Tampon().empty()) return false;
    if (mot) *mot = Tampon().front();
    return true;
}

std::uint8_t& Etat_clavier_bios() {
    static std::uint8_t etat = 0;
    return etat;
}

void Clavier_depose(std::uint16_t mot) { Tampon().push_back(mot); }

void Vide_tampon_clavier() { Tampon().clear(); }

}  // namespace pc
