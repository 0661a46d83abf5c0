#include "comptes/registre/soldes.h"

#include "comptes/registre/champs.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "pc/texte/console.h"

namespace comptes {

SOLDES soldes;

void Calcule_soldes() {
    const std::uint8_t attribut = pc::Attribut_texte();
    pc::Fixe_attribut_texte(A_BLANC);
    soldes = Soldes_de(Operations_tenues());
    // Le fanion marque la suite ininterrompue d'opérations cochées depuis le début.
    bool trou = false;
    for (int i = 1; i <= registre.nombre; ++i) {
        OPERATION& op = Operation(i);
        const char marque = Marque(op);
        if (marque != '@' && marque != 'X') trou = true;
        Fixe_fanion(op, !trou);
    }
    ecran::Ecrit_xy(18, 23, Montant_a_l_ecran(soldes.pointe - soldes.banque), A_BLANC);
    ecran::Ecrit_xy(42, 23, Montant_a_l_ecran(soldes.net), A_BLANC);
    ecran::Ecrit_xy(69, 23, Montant_a_l_ecran(soldes.banque), A_BLANC);
    pc::Fixe_attribut_texte(attribut);
}

void Coche() {
    if (vue.courante < 1) return;
    OPERATION& op = Operation(vue.courante);
    const char marque = Marque(op);
    Fixe_marque(op, marque == 'X' ? '@' : marque == '@' ? ' ' : 'X');
    Note_modification();
    Affiche_ligne(vue.courante, vue.ligne_courante, false);
    Calcule_soldes();
}

void Rapproche() {
    for (int i = 1; i <= registre.nombre; ++i)
        if (Marque(Operation(i)) == 'X') {
            Fixe_marque(Operation(i), '@');
            Note_modification();
        }
    for (int r = PREMIERE_LIGNE; r <= DERNIERE_LIGNE; ++r) {
        const int j = vue.courante + r - vue.ligne_courante;
        if (j >= 1 && j <= registre.nombre) Affiche_ligne(j, r, false);
    }
    Calcule_soldes();
}

}  // namespace comptes
