#include "comptes/sorties/export.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

// Un morceau de nom de compte du journal : ni ":" (séparateur), ni crochets ou
// parenthèses (postes virtuels), ni ";" (commentaire), ni deux blancs de suite
// (qui y terminent le nom).
TEXTE Nom_de_compte(const TEXTE& texte, const TEXTE& a_defaut) {
    TEXTE o;
    for (char c : Propre(texte)) {
        if (c == ':' || c == ';') c = '-';
        if (c == '(' || c == '[') c = '<';
        if (c == ')' || c == ']') c = '>';
        if (c == ' ' && !o.empty() && o.back() == ' ') continue;
        o += c;
    }
    return o.empty() ? a_defaut : o;
}

// La description : ";" ouvrirait un commentaire, "|" sépare tiers et note pour hledger.
TEXTE Description(const TEXTE& texte) {
    TEXTE o = Propre(texte);
    for (char& c : o) {
        if (c == ';') c = ',';
        if (c == '|') c = '/';
        if (c == '(') c = '<';
        if (c == ')') c = '>';
    }
    return o;
}

TEXTE Code(const TEXTE& numero) {
    TEXTE o;
    for (char c : Propre(numero))
        if (c != '(' && c != ')') o += c;
    return o.empty() ? "" : " (" + o + ")";
}

TEXTE Etat(char marque) {
    if (marque == '@') return " *";
    if (marque == 'X') return " !";
    return "";
}

TEXTE Transaction(const COMPTE_EXPORTE& compte, std::size_t i, const DATE_COMPLETE& date, const TEXTE& actif) {
    const OPERATION& op = compte.operations[i];
    TEXTE o = Date_iso(date) + Etat(op.Marque()) + Code(op.numero.Texte());
    const TEXTE tiers = Description(op.tiers.Texte());
    if (!tiers.empty()) o += " " + tiers;
    o += "\n";
    const TEXTE commentaire = Type_et_notes(op);
    if (!commentaire.empty()) o += "    ; " + commentaire + "\n";
    o += "    " + actif + "  " + Montant_point(op.Montant()) + "\n";
    if (Est_report(compte, i))
        o += "    Capitaux:Report\n";
    else
        o += "    " + pc::Cp437("Catégories:") +
             Nom_de_compte(op.categorie.Texte(), pc::Cp437("Sans catégorie")) + "\n";
    return o + "\n";
}

}  // namespace

TEXTE Exporte_ledger(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour) {
    TEXTE o;
    for (const COMPTE_EXPORTE& compte : comptes) {
        const TEXTE actif = "Actif:" + Nom_de_compte(compte.nom, "Compte " + std::to_string(compte.numero));
        o += "; " + actif + "\n\n";
        DATE_COMPLETE precedente{1980, 1, 1};
        for (std::size_t i = 0; i < compte.operations.size(); ++i)
            o += Transaction(compte, i, Date_ou_precedente(compte.operations[i], annee_du_jour, precedente), actif);
    }
    return o;
}

}  // namespace comptes
