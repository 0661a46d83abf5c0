#include "comptes/entrees/appariement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "comptes/donnees/arrondi.h"
#include "comptes/donnees/dates_completes.h"
#include "comptes/entrees/textes_banque.h"

namespace comptes {
namespace {

// Jours depuis une origine fixe, pour mesurer un écart de dates.
long Jours(const DATE_COMPLETE& d) {
    const int a = d.mois <= 2 ? d.an - 1 : d.an, m = d.mois <= 2 ? d.mois + 9 : d.mois - 3;
    return 365L * a + a / 4 - a / 100 + a / 400 + (153 * m + 2) / 5 + d.jour;
}

struct TENUE {
    std::optional<DATE_COMPLETE> date;
    std::int64_t centimes;
    std::string numero;
    bool prise = false;  // déjà retrouvée par une ligne de ce relevé
};

bool Est_report(const OPERATION& op) {
    std::string c = Nettoie(op.categorie.Texte());
    for (char& k : c) k = static_cast<char>(k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k);
    return c == "REPORT";
}

// L'opération tapée qui répond à la ligne : même montant, même numéro si les deux en
// ont, la date la plus proche dans la fenêtre.
int Cherche(std::vector<TENUE>& tenues, const LIGNE_BANQUE& l) {
    const std::string numero = Nettoie(l.numero);
    int meilleure = -1;
    long meilleur_ecart = 0;
    for (std::size_t i = 0; i < tenues.size(); ++i) {
        const TENUE& t = tenues[i];
        if (t.prise || !t.date || t.centimes != l.centimes) continue;
        const bool deux_numeros = !numero.empty() && !t.numero.empty();
        if (deux_numeros && numero != t.numero) continue;
        const long ecart = Jours(*t.date) - Jours(l.date);  // négatif : tapée avant
        const long avant = deux_numeros ? JOURS_CHEQUE : JOURS_AVANT;
        if (ecart < -avant || ecart > JOURS_APRES) continue;
        if (meilleure < 0 || std::labs(ecart) < std::labs(meilleur_ecart)) {
            meilleure = static_cast<int>(i);
            meilleur_ecart = ecart;
        }
    }
    return meilleure;
}

long Jours_operation(const OPERATION& op, int annee, long a_defaut) {
    const auto d = Date_complete(op.date.Texte(), annee);
    return d ? Jours(*d) : a_defaut;
}

// Là où Ins la mettrait en suivant les dates : après la dernière opération qui n'est pas
// plus tardive, jamais avant le report.
void Insere_a_sa_date(std::vector<OPERATION>& ops, const OPERATION& op, long jour, int annee) {
    std::size_t apres = ops.size();
    long precedente = 0;
    std::vector<long> jours(ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) jours[i] = precedente = Jours_operation(ops[i], annee, precedente);
    while (apres > 0 && jours[apres - 1] > jour && !(apres == 1 && Est_report(ops[0]))) --apres;
    ops.insert(ops.begin() + static_cast<long>(apres), op);
}

}  // namespace

APPARIEMENT Apparie(const std::vector<OPERATION>& operations, const std::vector<LIGNE_BANQUE>& lignes,
                    const std::set<std::string>& fitid_vus, int annee_du_jour) {
    APPARIEMENT a;
    a.operations = operations;
    std::vector<TENUE> tenues;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const OPERATION& op = operations[i];
        TENUE t{Date_complete(op.date.Texte(), annee_du_jour), Arrondi_entier(op.Montant() * 100.0),
                Nettoie(op.numero.Texte())};
        t.prise = i == 0 && Est_report(op);  // le report n'est pas une opération du relevé
        tenues.push_back(t);
    }
    // Un compte neuf (le seul report, à zéro) prend le solde d'ouverture d'un QIF.
    const bool neuf = operations.size() == 1 && Est_report(operations[0]) && operations[0].Montant() == 0.0;
    std::vector<const LIGNE_BANQUE*> nouvelles;
    for (const LIGNE_BANQUE& l : lignes) {
        if (!l.fitid.empty() && fitid_vus.count(l.fitid)) {
            ++a.deja_la;
            a.doublons.push_back(&l);
            continue;
        }
        if (l.ouverture && neuf) {
            a.operations[0] = Vers_operation(l, l.marque == ' ' ? 'X' : l.marque);
            a.operations[0].categorie.Fixe("Report");
            ++a.ajoutees;
            a.ajouts.push_back(&l);
            continue;
        }
        // Le même solde d'ouverture, importé une seconde fois, est le report.
        if (l.ouverture && !operations.empty() && Est_report(operations[0]) &&
            Arrondi_entier(operations[0].Montant() * 100.0) == l.centimes) {
            ++a.deja_la;
            a.doublons.push_back(&l);
            continue;
        }
        const int i = Cherche(tenues, l);
        if (i < 0) {
            nouvelles.push_back(&l);
            continue;
        }
        tenues[static_cast<std::size_t>(i)].prise = true;
        OPERATION& op = a.operations[static_cast<std::size_t>(i)];
        if (op.Marque() == 'X' || op.Marque() == '@') {
            ++a.deja_la;
            a.doublons.push_back(&l);
        } else {
            op.Fixe_marque('X');
            ++a.cochees;
            a.retrouvees.push_back(&l);
        }
    }
    std::stable_sort(nouvelles.begin(), nouvelles.end(),
                     [](const LIGNE_BANQUE* x, const LIGNE_BANQUE* y) { return Jours(x->date) < Jours(y->date); });
    for (const LIGNE_BANQUE* l : nouvelles) {
        // Du relevé : vue par la banque, cochée X ; rapprochée si le fichier le disait.
        Insere_a_sa_date(a.operations, Vers_operation(*l, l->marque == '@' ? '@' : 'X'), Jours(l->date), annee_du_jour);
        ++a.ajoutees;
        a.ajouts.push_back(l);
    }
    return a;
}

}  // namespace comptes
