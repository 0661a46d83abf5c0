#include <iterator>

#include "comptes/sorties/export.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

// RFC 4180 : entre guillemets dès qu'il y a une virgule, un guillemet ou une fin de ligne.
TEXTE Champ(const TEXTE& texte) {
    if (texte.find_first_of(",\"\r\n") == TEXTE::npos) return texte;
    TEXTE o = "\"";
    for (char c : texte) o += c == '"' ? TEXTE("\"\"") : TEXTE(1, c);
    return o + "\"";
}

TEXTE Etat(char marque) {
    if (marque == '@') return "rapprochee";
    if (marque == 'X') return "pointee";
    return "ouverte";
}

}  // namespace

TEXTE Exporte_csv(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour) {
    TEXTE o = "compte,date,montant,type,numero,categorie,tiers,notes,etat\r\n";
    for (const COMPTE_EXPORTE& compte : comptes) {
        DATE_COMPLETE precedente{1980, 1, 1};
        for (const OPERATION& op : compte.operations) {
            const TEXTE champs[] = {Propre(compte.nom),
                                    Date_iso(Date_ou_precedente(op, annee_du_jour, precedente)),
                                    Montant_point(op.Montant()),
                                    Propre(op.type.Texte()),
                                    Propre(op.numero.Texte()),
                                    Propre(op.categorie.Texte()),
                                    Propre(op.tiers.Texte()),
                                    Propre(op.notes.Texte()),
                                    Etat(op.Marque())};
            for (std::size_t k = 0; k < std::size(champs); ++k) o += (k == 0 ? "" : ",") + Champ(champs[k]);
            o += "\r\n";
        }
    }
    return o;
}

}  // namespace comptes
