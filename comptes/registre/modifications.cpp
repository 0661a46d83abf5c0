/*
 * Keeps one flag for changes made to the register, and asks about saving before a change of user
 * would drop them. A save that fails is reported on screen and turned into false, so a caller
 * knows to stop.
 */
#include "comptes/registre/modifications.h"

#include "comptes/registre/avis.h"
#include "comptes/registre/choix.h"
#include "comptes/donnees/sauvetage.h"
#include "comptes/donnees/donnees.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/registre_ecran.h"
#include "pc/cp437.h"
#include "pc/texte/console.h"

namespace comptes {
namespace {

bool en_attente = false;

}  // namespace

void Note_modification() { en_attente = true; }
bool Modifications_en_attente() { return en_attente; }
void Oublie_modifications() { en_attente = false; }

void Change_usager() {
    if (Modifications_en_attente()) {
        const char reponse = Question_o_n_echap("Enregistrer les modifications (O/N) ?");
        if (reponse == ecran::T_ECHAP) return;
        // N goes straight on to the choice of user, while O goes on only if the save succeeded;
        // otherwise the register stays open.
        if (reponse == 'O' && !Sauve_ou_dit()) return;
    }
    Choix_usager();
}

bool Sauve_ou_dit() {
    try {
        Sauve_compte();
        return true;
    } catch (const REGISTRE_NON_SAUVE& e) {
        Dit_rien_d_ecrit(e);
        return false;
    }
}

void Dit_rien_d_ecrit(const REGISTRE_NON_SAUVE& echec) {
    pc::Sonnerie();
    Avis(pc::Cp437("Rien n'est écrit : erreur ") + std::to_string(echec.code) + pc::Cp437(" sur ") + echec.fichier +
         pc::Cp437(" ; faites de la place, puis F10"));
}

}  // namespace comptes
