/*
 * Computes the balances, ticks operations and reconciles them against a bank statement. Marks on
 * the operations are the source and soldes is derived from them, so a change of mark has to be
 * followed by Calcule_soldes. Rapproche relies on that too, since it proposes soldes.pointe as the
 * statement balance.
 */
#include "comptes/registre/soldes.h"

#include <cmath>
#include <cstdlib>

#include "comptes/donnees/arrondi.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "pc/cp437.h"
#include "pc/texte/console.h"

namespace comptes {

SOLDES soldes;

void Calcule_soldes() {
    const std::uint8_t attribut = pc::Attribut_texte();
    pc::Fixe_attribut_texte(A_BLANC);
    soldes = Soldes_de(Operations_tenues());
    // Le fanion marque la suite ininterrompue d'opérations cochées depuis le début.
    bool trou = false;
    // Once one unmarked operation is met, no later one gets the flag: marks @, X, blank, @ flag
    // only the first two.
    for (int i = 1; i <= registre.nombre; ++i) {
        OPERATION& op = Operation(i);
        const char marque = Marque(op);
        if (marque != '@' && marque != 'X') trou = true;
        Fixe_fanion(op, !trou);
    }
    // The first figure is the ticked part alone: with 120 in pointe and 70 in banque it shows
    // 50.00.
    ecran::Ecrit_xy(18, 23, Montant_a_l_ecran(soldes.pointe - soldes.banque), A_BLANC);
    ecran::Ecrit_xy(42, 23, Montant_a_l_ecran(soldes.net), A_BLANC);
    ecran::Ecrit_xy(69, 23, Montant_a_l_ecran(soldes.banque), A_BLANC);
    pc::Fixe_attribut_texte(attribut);
}

void Coche() {
    if (vue.courante < 1) return;
    OPERATION& op = Operation(vue.courante);
    const char marque = Marque(op);
    // Cycles blank to X, X to '@', and '@' back to blank.
    Fixe_marque(op, marque == 'X' ? '@' : marque == '@' ? ' ' : 'X');
    Note_modification();
    Affiche_ligne(vue.courante, vue.ligne_courante, false);
    Calcule_soldes();
}

namespace {

// Whole centimes let two amounts be compared exactly, without a false gap from binary fractions.
long long Centimes(double montant) { return Arrondi_entier(montant * 100); }

// Le solde du relevé, proposé : Solde Banque plus ce qui est coché. Faux sur Échap.
bool Demande_solde_releve(double propose, double& releve) {
    const LIGNE_25 gardee = Garde_ligne_25();
    Ecrit_ligne_25("", A_ALERTE);
    ecran::Ecrit_xy(26, 25, pc::Cp437("Solde du relevé :"), A_ALERTE);
    ecran::TEXTE texte = Texte_montant(propose);
    ecran::TOUCHE touche = 0;
    ecran::Saisie(texte, 1, 7, 44, 25, 12, 12, 'N', 2, touche);
    // Restored before the key is examined, so giving up leaves the row as it was too.
    Remet_ligne_25(gardee);
    if (touche != ecran::T_ENTREE) return false;
    // Le texte d'une saisie 'N' : chiffres et un point, que strtod lit en locale « C ».
    releve = std::strtod(texte.c_str(), nullptr);
    return true;
}

}  // namespace

void Rapproche() {
    int cochees = 0;
    for (int i = 1; i <= registre.nombre; ++i) cochees += Marque(Operation(i)) == 'X';
    if (cochees == 0) {
        Refus("Aucune opération cochée (X) à rapprocher");
        return;
    }
    double releve = 0;
    if (!Demande_solde_releve(soldes.pointe, releve)) return;
    // A statement of 107.50 against 120.00 gives -1250, shown as -12.50. A zero gap skips the
    // question, and any answer but O leaves the marks untouched.
    const long long ecart = Centimes(releve) - Centimes(soldes.pointe);
    if (ecart != 0 &&
        Question_o_n_echap("Écart : " + ecran::Sans_blancs_gauche(Texte_montant(static_cast<double>(ecart) / 100)) +
                           " - rapprocher quand même (O/N) ?") != 'O')
        return;
    for (int i = 1; i <= registre.nombre; ++i)
        if (Marque(Operation(i)) == 'X') Fixe_marque(Operation(i), '@');
    Note_modification();
    Redessine_table();
    Calcule_soldes();
}

}  // namespace comptes
