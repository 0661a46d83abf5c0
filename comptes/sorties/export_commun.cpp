#include <charconv>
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
#if __cpp_lib_to_chars >= 201611L
    char tampon[400];  // assez pour le plus grand REEL6 écrit en entier
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, 2);
    return TEXTE(tampon, fin.ptr);
#else
    // Une bibliothèque sans to_chars sur les doubles (celle du navigateur, où la locale est
    // toujours C) : printf écrit le même point.
    char tampon[400];
    std::snprintf(tampon, sizeof tampon, "%.2f", valeur);
    return TEXTE(tampon);
#endif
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
