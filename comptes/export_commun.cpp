/*
 * Shared pieces for the export formats: amounts with a decimal point, trimmed text, dates with a
 * fallback, and detection of an opening carry-over line. Exporte hands the accounts to the writer
 * of the requested format, while the last date read is kept by the caller from one operation to
 * the next.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "comptes/export.h"
#include "comptes/textes_sortie.h"

namespace comptes {
namespace exporte {

using ecran::TEXTE;

TEXTE Montant_point(double valeur) {
    // Rounding to whole cents comes first so that sign and digits agree: -0.05 gives -5, printed
    // as "-", 0 and "05", while -0.004 rounds to 0 and prints 0.00 without a sign.
    const long long centimes = std::llround(valeur * 100.0);
    const unsigned long long absolu = static_cast<unsigned long long>(std::llabs(centimes));
    TEXTE decimales = std::to_string(absolu % 100);
    if (decimales.size() < 2) decimales.insert(0, "0");
    return (centimes < 0 ? "-" : "") + std::to_string(absolu / 100) + "." + decimales;
}

TEXTE Propre(const TEXTE& texte) {
    return ecran::Sans_blancs_droite(ecran::Sans_blancs_gauche(Sans_commandes(texte)));
}

DATE_COMPLETE Date_ou_precedente(const OPERATION& op, int annee_du_jour, DATE_COMPLETE& precedente) {
    // An unreadable date leaves precedente as it was, so operations must be passed in order.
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

}  // namespace exporte

ecran::TEXTE Exporte(FORMAT_EXPORT format, const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour) {
    switch (format) {
        case FORMAT_EXPORT::CSV: return Exporte_csv(comptes, annee_du_jour);
        case FORMAT_EXPORT::QIF: return Exporte_qif(comptes, annee_du_jour);
        case FORMAT_EXPORT::LEDGER: return Exporte_ledger(comptes, annee_du_jour);
    }
    return {};
}

}  // namespace comptes
