#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "comptes/sorties/export.h"
#include "comptes/sorties/textes_sortie.h"

namespace comptes {
namespace exporte {

using ecran::TEXTE;

TEXTE Montant_point(double valeur) {
    // Arrondi comme le registre affiche ses montants, mais toujours avec un point, quelle
    // que soit la langue ; un reste trop petit pour une décimale n'est pas « -0.00 ».
    if (std::fabs(valeur) < 0.005) valeur = 0.0;
    // printf dans la locale « C » arrondit exactement, comme to_chars (qui tirerait libm).
    char tampon[400];  // assez pour le plus grand REEL6 écrit en entier
    const int n = std::snprintf(tampon, sizeof tampon, "%.2f", valeur);
    return TEXTE(tampon, static_cast<std::size_t>(std::max(0, std::min<int>(n, sizeof tampon - 1))));
}

TEXTE Propre(const TEXTE& texte) {
    const TEXTE propre = Sans_commandes(texte);
    // Les coupes de blancs de la boîte à outils rendent tel quel un texte tout blanc.
    if (propre.find_first_not_of(' ') == TEXTE::npos) return {};
    return ecran::Sans_blancs_droite(ecran::Sans_blancs_gauche(propre));
}

DATE_COMPLETE Date_ou_precedente(const OPERATION& op, int annee_du_jour, DATE_COMPLETE& precedente) {
    if (auto d = Date_complete(op.date.Texte(), annee_du_jour)) precedente = *d;
    return precedente;
}

bool Est_report(const COMPTE_EXPORTE& compte, std::size_t indice) {
    return indice == 0 && !compte.operations.empty() &&
           ecran::Majuscules(Propre(compte.operations[0].categorie.Texte())) == "REPORT";
}

TEXTE Type_et_notes(const OPERATION& op) {
    const TEXTE type = Propre(op.type.Texte()), notes = Propre(op.notes.Texte());
    if (type.empty()) return notes;
    if (notes.empty()) return type;
    return type + " " + notes;
}

TEXTE Garde_formule(const TEXTE& cellule) {
    if (cellule.empty() || TEXTE("=+-@\t\r").find(cellule[0]) == TEXTE::npos) return cellule;
    return "'" + cellule;
}

}  // namespace exporte

ecran::TEXTE Exporte(FORMAT_EXPORT format, const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour,
                     const OPTIONS_EXPORT& options) {
    switch (format) {
        case FORMAT_EXPORT::CSV: return Exporte_csv(comptes, annee_du_jour);
        case FORMAT_EXPORT::CSV_FR: return Exporte_csv(comptes, annee_du_jour, true);
        case FORMAT_EXPORT::QIF: return Exporte_qif(comptes, annee_du_jour);
        case FORMAT_EXPORT::LEDGER: return Exporte_ledger(comptes, annee_du_jour, options.devise);
    }
    return {};
}

}  // namespace comptes
