#include "comptes/registre/modifications.h"

#include "comptes/registre/choix.h"
#include "comptes/donnees/donnees.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/registre_ecran.h"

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
        if (reponse == 'O') Sauve_compte();
    }
    Choix_usager();
}

}  // namespace comptes
