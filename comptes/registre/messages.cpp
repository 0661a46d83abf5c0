/*
 * Borrows row 25 of the screen for a message or a question, then puts back what was there. The
 * functions that show text for a while save the row first and restore it last, so the write and
 * the wait must stay between those two calls.
 */
#include "comptes/registre/messages.h"

#include "comptes/registre/registre_ecran.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

constexpr unsigned DUREE_MESSAGE_MS = 2000;

// Keys other than O, N and Escape are read and dropped, so the caller has just three answers to
// handle.
char Reponse_o_n_echap() {
    for (;;) {
        const ecran::TOUCHE k = ecran::Lit_touche();
        if (k == ecran::T_ECHAP) return ecran::T_ECHAP;
        const char c = ecran::Majuscules(ecran::TEXTE(1, static_cast<char>(k)))[0];
        if (c == 'O' || c == 'N') return c;
    }
}

}  // namespace

void Ecrit_ligne_25(const std::string& utf8, std::uint8_t attribut) {
    ecran::Ecrit_xy(1, 25, ecran::Centre(pc::Cp437(utf8), 80, ' '), attribut);
}

void Message_momentane(const std::string& utf8) {
    const LIGNE_25 gardee = Garde_ligne_25();
    Ecrit_ligne_25(utf8, A_ALERTE);
    // La touche suivante efface le message sans attendre la fin ; elle reste au clavier.
    pc::Attend_touche_ms(DUREE_MESSAGE_MS);
    Remet_ligne_25(gardee);
}

void Refus(const std::string& utf8) {
    pc::Sonnerie();
    Message_momentane(utf8);
}

char Question_o_n_echap(const std::string& utf8) {
    const LIGNE_25 gardee = Garde_ligne_25();
    Ecrit_ligne_25(utf8, A_ALERTE);
    const char reponse = Reponse_o_n_echap();
    Remet_ligne_25(gardee);
    return reponse;
}

}  // namespace comptes
