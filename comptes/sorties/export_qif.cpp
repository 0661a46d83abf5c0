#include "comptes/sorties/export.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

// Une ligne de QIF : la lettre du champ puis sa valeur, rien pour un champ vide.
TEXTE Ligne(char lettre, const TEXTE& valeur) { return valeur.empty() ? "" : TEXTE(1, lettre) + valeur + "\n"; }

TEXTE Operation_qif(const OPERATION& op, const DATE_COMPLETE& date) {
    TEXTE o = Ligne('D', Date_longue(date)) + Ligne('T', Montant_point(op.Montant())) +
              Ligne('N', Propre(op.numero.Texte())) + Ligne('P', Propre(op.tiers.Texte())) +
              Ligne('M', Type_et_notes(op)) + Ligne('L', Propre(op.categorie.Texte()));
    if (op.Marque() == 'X') o += "C*\n";
    if (op.Marque() == '@') o += "CX\n";
    return o + "^\n";
}

}  // namespace

TEXTE Exporte_qif(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour) {
    TEXTE o;
    for (const COMPTE_EXPORTE& compte : comptes) {
        const TEXTE nom = Propre(compte.nom);
        o += "!Account\nN" + (nom.empty() ? "Compte " + std::to_string(compte.numero) : nom) + "\nTBank\n^\n";
        o += "!Type:Bank\n";
        DATE_COMPLETE precedente{1980, 1, 1};
        for (const OPERATION& op : compte.operations)
            o += Operation_qif(op, Date_ou_precedente(op, annee_du_jour, precedente));
    }
    return o;
}

}  // namespace comptes
