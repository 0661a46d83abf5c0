#include "comptes/sorties/export.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

// Une ligne de QIF : la lettre du champ puis sa valeur, rien pour un champ vide.
TEXTE Ligne(char lettre, const TEXTE& valeur) { return valeur.empty() ? "" : TEXTE(1, lettre) + valeur + "\n"; }

TEXTE Marque(const OPERATION& op) {
    if (op.Marque() == 'X') return "C*\n";
    if (op.Marque() == '@') return "CX\n";
    return "";
}

TEXTE Operation_qif(const OPERATION& op, const DATE_COMPLETE& date) {
    return Ligne('D', Date_longue(date)) + Ligne('T', Montant_point(op.Montant())) +
           Ligne('N', Propre(op.numero.Texte())) + Ligne('P', Propre(op.tiers.Texte())) +
           Ligne('M', Type_et_notes(op)) + Ligne('L', Propre(op.categorie.Texte())) + Marque(op) + "^\n";
}

// Le report comme les clients l'attendent d'un solde d'ouverture : le tiers
// « Opening Balance » et le compte lui-même entre crochets en catégorie (sinon
// GnuCash le compte en revenu du jour).
TEXTE Ouverture_qif(const OPERATION& op, const DATE_COMPLETE& date, const TEXTE& compte) {
    return Ligne('D', Date_longue(date)) + Ligne('T', Montant_point(op.Montant())) + "POpening Balance\nL[" +
           compte + "]\n" + Marque(op) + "^\n";
}

}  // namespace

TEXTE Exporte_qif(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour) {
    TEXTE o;
    for (const COMPTE_EXPORTE& compte : comptes) {
        TEXTE nom = Propre(compte.nom);
        if (nom.empty()) nom = "Compte " + std::to_string(compte.numero);
        o += "!Account\nN" + nom + "\nTBank\n^\n";
        o += "!Type:Bank\n";
        DATE_COMPLETE precedente{1980, 1, 1};
        for (std::size_t i = 0; i < compte.operations.size(); ++i) {
            const OPERATION& op = compte.operations[i];
            const DATE_COMPLETE date = Date_ou_precedente(op, annee_du_jour, precedente);
            o += Est_report(compte, i) ? Ouverture_qif(op, date, nom) : Operation_qif(op, date);
        }
    }
    return o;
}

}  // namespace comptes
