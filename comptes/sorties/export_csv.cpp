/*
 * Turns accounts into one CSV text: a header, then a line per operation, ending in CR LF. Typed
 * cells are cleaned, guarded against spreadsheet formulas, and quoted last by Champ, so an added
 * apostrophe lands inside the quotes. The French flavour changes the separator, the date form and
 * the decimal sign together.
 */
#include <iterator>

#include "comptes/sorties/export.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

// RFC 4180 : entre guillemets dès qu'il y a le séparateur, un guillemet ou une fin de ligne.
TEXTE Champ(const TEXTE& texte, char separateur) {
    // With a comma as separator, Dupont, Jean "fils" becomes "Dupont, Jean ""fils""". In the
    // French flavour -1234,50 stays bare, because the separator there is a semicolon.
    if (texte.find_first_of(TEXTE(1, separateur) + "\"\r\n") == TEXTE::npos) return texte;
    TEXTE o = "\"";
    for (char c : texte) o += c == '"' ? TEXTE("\"\"") : TEXTE(1, c);
    return o + "\"";
}

TEXTE Etat(char marque) {
    if (marque == '@') return "rapprochee";
    if (marque == 'X') return "pointee";
    return "ouverte";
}

TEXTE Virgule_decimale(TEXTE montant) {
    for (char& c : montant)
        if (c == '.') c = ',';
    return montant;
}

}  // namespace

TEXTE Exporte_csv(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour, bool francais) {
    const char sep = francais ? ';' : ',';
    TEXTE o = "compte,date,montant,type,numero,categorie,tiers,notes,etat\r\n";
    if (francais)
        for (char& c : o)
            if (c == ',') c = sep;
    for (const COMPTE_EXPORTE& compte : comptes) {
        // Started again for each account, so an unreadable date never borrows one from another
        // account; at the head of an account it gives 1 January 1980.
        DATE_COMPLETE precedente{1980, 1, 1};
        for (const OPERATION& op : compte.operations) {
            const DATE_COMPLETE date = Date_ou_precedente(op, annee_du_jour, precedente);
            const TEXTE montant = Montant_point(op.Montant());
            const TEXTE champs[] = {Garde_formule(Propre(compte.nom)),
                                    francais ? Date_longue(date) : Date_iso(date),
                                    francais ? Virgule_decimale(montant) : montant,
                                    Garde_formule(Propre(op.type.Texte())),
                                    Garde_formule(Propre(op.numero.Texte())),
                                    Garde_formule(Propre(op.categorie.Texte())),
                                    Garde_formule(Propre(op.tiers.Texte())),
                                    Garde_formule(Propre(op.notes.Texte())),
                                    Etat(op.Marque())};
            for (std::size_t k = 0; k < std::size(champs); ++k) o += (k == 0 ? "" : TEXTE(1, sep)) + Champ(champs[k], sep);
            o += "\r\n";
        }
    }
    return o;
}

}  // namespace comptes
