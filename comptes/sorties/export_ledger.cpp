#include <algorithm>
#include <map>
#include <tuple>

#include "comptes/sorties/export.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using namespace exporte;

constexpr char ESPACE_INSECABLE = '\xFF';  // en page 437 ; un blanc pour hledger et ledger

// Les blancs de toute sorte deviennent un seul blanc : deux blancs de suite finissent un
// nom de compte et font d'un texte un montant.
TEXTE Un_seul_blanc(const TEXTE& texte) {
    TEXTE o;
    for (char c : Propre(texte)) {
        if (c == ESPACE_INSECABLE) c = ' ';
        if (c == ' ' && (o.empty() || o.back() == ' ')) continue;
        o += c;
    }
    while (!o.empty() && o.back() == ' ') o.pop_back();
    return o;
}

// Un morceau de nom de compte du journal : ni ":" (séparateur), ni crochets ou
// parenthèses (postes virtuels), ni ";" (commentaire).
TEXTE Nom_de_compte(const TEXTE& texte, const TEXTE& a_defaut) {
    TEXTE o = Un_seul_blanc(texte);
    for (char& c : o) {
        if (c == ':' || c == ';') c = '-';
        if (c == '(' || c == '[') c = '<';
        if (c == ')' || c == ']') c = '>';
    }
    return o.empty() ? a_defaut : o;
}

// Le texte d'une description ou d'un commentaire : ";" ouvrirait un commentaire (dans
// la description), "|" sépare tiers et note pour hledger, "[date]" change la date pour
// ledger et "mot:" y est une étiquette (« Payee: X » change le tiers).
TEXTE Texte_sans_syntaxe(const TEXTE& texte, bool commentaire = false) {
    TEXTE o = Un_seul_blanc(texte);
    for (char& c : o) {
        if (c == ';' && !commentaire) c = ',';
        if (c == '|') c = '/';
        if (c == '(' || c == '[') c = '<';
        if (c == ')' || c == ']') c = '>';
        if (c == ':') c = '.';
    }
    return o;
}

// Un « * » ou un « ! » en tête dirait l'opération rapprochée ou pointée.
TEXTE Description(const TEXTE& tiers) {
    TEXTE o = Texte_sans_syntaxe(tiers);
    const std::size_t debut = o.find_first_not_of("*! ");
    return debut == TEXTE::npos ? TEXTE() : o.substr(debut);
}

TEXTE Code(const TEXTE& numero) {
    TEXTE o;
    for (char c : Un_seul_blanc(numero))
        if (c != '(' && c != ')') o += c;
    return o.empty() ? "" : " (" + o + ")";
}

TEXTE Etat(char marque) {
    if (marque == '@') return " *";
    if (marque == 'X') return " !";
    return "";
}

TEXTE Categorie(const COMPTE_EXPORTE& compte, std::size_t i) {
    if (Est_report(compte, i)) return "Capitaux:Report";
    return pc::Cp437("Catégories:") +
           Nom_de_compte(compte.operations[i].categorie.Texte(), pc::Cp437("Sans catégorie"));
}

TEXTE Transaction(const COMPTE_EXPORTE& compte, std::size_t i, const DATE_COMPLETE& date, const TEXTE& actif,
                  const TEXTE& devise) {
    const OPERATION& op = compte.operations[i];
    TEXTE o = Date_iso(date) + Etat(op.Marque()) + Code(op.numero.Texte());
    const TEXTE tiers = Description(op.tiers.Texte());
    if (!tiers.empty()) o += " " + tiers;
    o += "\n";
    const TEXTE commentaire = Texte_sans_syntaxe(Type_et_notes(op), true);
    if (!commentaire.empty()) o += "    ; " + commentaire + "\n";
    o += "    " + actif + "  " + Montant_point(op.Montant()) + (devise.empty() ? "" : " " + devise) + "\n";
    return o + "    " + Categorie(compte, i) + "\n\n";
}

struct TRANSACTION {
    DATE_COMPLETE date;
    TEXTE texte;
};

// Les types des comptes, pour que « hledger bs » et « hledger is » les rangent : une
// catégorie qui reçoit plus qu'elle ne donne est un revenu, les autres des dépenses.
TEXTE Declarations(const std::vector<COMPTE_EXPORTE>& comptes, const std::vector<TEXTE>& actifs) {
    TEXTE o;
    for (const TEXTE& actif : actifs) o += "account " + actif + "  ; type: A\n";
    std::map<TEXTE, double> categories;
    bool report = false;
    for (const COMPTE_EXPORTE& compte : comptes)
        for (std::size_t i = 0; i < compte.operations.size(); ++i) {
            if (Est_report(compte, i)) report = true;
            else categories[Categorie(compte, i)] += compte.operations[i].Montant();
        }
    if (report) o += "account Capitaux:Report  ; type: E\n";
    for (const auto& [nom, somme] : categories) o += "account " + nom + (somme > 0 ? "  ; type: R\n" : "  ; type: X\n");
    return o + "\n";
}

}  // namespace

TEXTE Exporte_ledger(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour, const TEXTE& devise) {
    std::vector<TRANSACTION> transactions;
    std::vector<TEXTE> actifs;
    for (const COMPTE_EXPORTE& compte : comptes) {
        const TEXTE actif = "Actif:" + Nom_de_compte(compte.nom, "Compte " + std::to_string(compte.numero));
        actifs.push_back(actif);
        DATE_COMPLETE precedente{1980, 1, 1};
        for (std::size_t i = 0; i < compte.operations.size(); ++i) {
            const DATE_COMPLETE date = Date_ou_precedente(compte.operations[i], annee_du_jour, precedente);
            transactions.push_back({date, Transaction(compte, i, date, actif, devise)});
        }
    }
    // Dans l'ordre des dates (hledger check ordereddates), le registre à date égale.
    std::stable_sort(transactions.begin(), transactions.end(), [](const TRANSACTION& a, const TRANSACTION& b) {
        return std::tie(a.date.an, a.date.mois, a.date.jour) < std::tie(b.date.an, b.date.mois, b.date.jour);
    });
    TEXTE o = Declarations(comptes, actifs);
    for (const TRANSACTION& t : transactions) o += t.texte;
    return o;
}

}  // namespace comptes
