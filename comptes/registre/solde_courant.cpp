/*
 * Holds the switch that puts a running balance in place of the notes, and computes that balance.
 * Toggling flips the switch before redrawing, because the rows read it back as they are drawn.
 */
#include "comptes/registre/solde_courant.h"

#include "comptes/donnees/arrondi.h"
#include "comptes/donnees/donnees.h"
#include <cmath>

#include "comptes/registre/champs.h"
#include "comptes/registre/registre_ecran.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

bool montre = false;

void Ecrit_titre() {
    ecran::Ecrit_xy(65, 5, pc::Cp437(montre ? "Solde" : "Notes"), A_JAUNE);
}

}  // namespace

bool Solde_courant_montre() { return montre; }

void Montre_les_notes() { montre = false; }

void Bascule_solde_courant() {
    montre = !montre;
    Ecrit_titre();
    Redessine_table();
}

ecran::TEXTE Texte_solde_courant(int i) {
    // En centimes : la somme de montants à deux décimales reste exacte.
    long long centimes = 0;
    // Adds up from operation 1 on each call: 100, 50 and 20 give 17000 centimes for i = 3, shown
    // as 170.00.
    for (int k = 1; k <= i && k <= registre.nombre; ++k) centimes += Arrondi_entier(Montant(Operation(k)) * 100);
    return Montant_a_l_ecran(static_cast<double>(centimes) / 100);
}

}  // namespace comptes
