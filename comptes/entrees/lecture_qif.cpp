/*
 * Reads QIF text line by line into blocks of operations, one block per bank-type header, then
 * returns the block of the wanted account. Header lines starting with « ! » switch between three
 * states: inside an account description, inside operations, or inside a section to skip. Within
 * operations the first letter of a line names the field, and « ^ » closes the operation and stores
 * it in the latest block. The first unreadable date or amount stops the reading with its line
 * number, so no partial statement comes out.
 */
#include "comptes/entrees/lecture_qif.h"

#include <sstream>
#include <vector>

#include "comptes/entrees/textes_banque.h"

namespace comptes {
namespace {

struct BLOC {
    std::string nom;
    std::vector<LIGNE_BANQUE> lignes;
};

// The line must already start with « !Type: », whose six characters are cut off here. Comparing
// beginnings lets one entry cover variants such as « Oth A » and « Oth L ».
bool Type_de_banque(const std::string& ligne) {
    const std::string type = ligne.substr(6);
    return type.rfind("Bank", 0) == 0 || type.rfind("CCard", 0) == 0 || type.rfind("Cash", 0) == 0 ||
           type.rfind("Oth", 0) == 0;
}

// Le M de nos exports tient le type puis les notes : « CB déjeuner ».
void Note_et_type(LIGNE_BANQUE& l, const std::string& note) {
    const std::size_t blanc = note.find(' ');
    const std::string premier = note.substr(0, blanc);
    // A first word of one or two capitals or digits counts as a type. « CB déjeuner » gives type
    // CB and notes « déjeuner », « CB » alone leaves the notes empty, and « Courses » goes to the
    // notes whole.
    bool type = !premier.empty() && premier.size() <= 2;
    for (char c : premier) type = type && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    if (!type) {
        l.notes = note;
        return;
    }
    l.type = premier;
    l.notes = blanc == std::string::npos ? "" : note.substr(blanc + 1);
}

}  // namespace

std::variant<RELEVE, ERREUR_RELEVE> Lit_qif(const std::string& texte, const std::string& compte, int annee_du_jour) {
    std::vector<BLOC> blocs;
    std::istringstream lu(texte);
    std::string ligne;
    int numero = 0;
    bool dans_compte = false, dans_operations = false, ouverte = false;
    LIGNE_BANQUE courante;
    std::string nom_compte;
    // Captures numero by reference, so the error carries the line being read at the moment of the
    // call.
    auto Erreur = [&](const std::string& raison) { return ERREUR_RELEVE{numero, raison}; };
    while (std::getline(lu, ligne)) {
        ++numero;
        // Files with CRLF line ends leave a '\r' after getline, which would otherwise end up in
        // names and payees.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty()) continue;
        if (ligne[0] == '!') {
            if (ligne.rfind("!Account", 0) == 0) {
                dans_compte = true;
                dans_operations = false;
                // Forgets the previous name, so that an account described without an N line does
                // not inherit it.
                nom_compte.clear();
            } else if (ligne.rfind("!Type:", 0) == 0) {
                dans_operations = Type_de_banque(ligne);
                dans_compte = false;
                if (dans_operations) blocs.push_back({nom_compte, {}});
            } else if (ligne.rfind("!Option", 0) != 0 && ligne.rfind("!Clear", 0) != 0) {
                return Erreur("en-tête inconnu « " + ligne + " »");
            }
            continue;
        }
        if (dans_compte) {
            // The name waits here until the next « !Type: » header gives it to a block; the other
            // lines of the description, its « ^ » included, are passed over.
            if (ligne[0] == 'N') nom_compte = ligne.substr(1);
            continue;
        }
        if (!dans_operations) {
            if (blocs.empty()) return Erreur("pas de « !Type:Bank » avant les opérations");
            continue;  // un bloc d'un autre type (catégories, titres)
        }
        const std::string valeur = ligne.substr(1);
        // The first line after a header or a « ^ » starts a fresh operation and gives it its line
        // number.
        if (!ouverte) {
            courante = LIGNE_BANQUE{};
            courante.ligne = numero;
            ouverte = true;
        }
        switch (ligne[0]) {
            case 'D': {
                // Les exports d'outils anglais écrivent aussi « 1/ 5'26 » : apostrophe pour le siècle.
                std::string date = valeur;
                for (char& c : date)
                    if (c == '\'') c = '/';
                // Blanks inside the date must go, as Lit_date refuses them: « 1/ 5'26 » reaches it
                // as « 1/5/26 ».
                std::string sans_blancs;
                for (char c : date)
                    if (c != ' ') sans_blancs += c;
                const auto d = Lit_date(sans_blancs, annee_du_jour);
                if (!d) return Erreur("date illisible « " + valeur + " »");
                courante.date = *d;
                break;
            }
            case 'T':
            // T and U fill the same amount; when an operation has both, the later line wins.
            case 'U': {
                const auto c = Lit_centimes(valeur);
                if (!c) return Erreur("montant illisible « " + valeur + " »");
                courante.centimes = *c;
                break;
            }
            case 'N': courante.numero = valeur; break;
            case 'P': courante.tiers = valeur; break;
            case 'M': Note_et_type(courante, valeur); break;
            case 'L': courante.categorie = valeur; break;
            case 'C':
                courante.marque = valeur == "*" ? 'X' : (valeur == "X" || valeur == "R") ? '@' : ' ';
                break;
            case '^': {
                // Lit_date refuses years before 1900, so a year of 0 can only mean that no D line
                // was read.
                if (courante.date.an == 0) return Erreur("opération sans date (D)");
                // Le solde d'ouverture des clients : « Opening Balance » et le compte en [crochets].
                if (courante.tiers == "Opening Balance" && courante.categorie.size() > 1 &&
                    courante.categorie.front() == '[') {
                    // With « POpening Balance » and « L[Courant] », the line becomes an opening
                    // balance with no payee and the category « Report ».
                    courante.ouverture = true;
                    courante.tiers.clear();
                    courante.categorie = "Report";
                }
                // dans_operations becomes true only together with a new block, so blocs is not
                // empty here.
                blocs.back().lignes.push_back(courante);
                ouverte = false;
                break;
            }
            default: break;  // A (adresse), S, E, $ (ventilations) : non tenus par le registre
        }
    }
    // A file cut off in the middle of an operation is refused whole.
    if (ouverte) return Erreur("dernière opération sans « ^ »");
    if (blocs.empty()) return ERREUR_RELEVE{0, "aucun bloc « !Type:Bank » ni « !Type:CCard »"};
    const BLOC* choisi = nullptr;
    if (compte.empty()) {
        // Without a name there is no ground to choose between blocks, so two of them are an error.
        if (blocs.size() > 1) return ERREUR_RELEVE{0, "plusieurs comptes dans le fichier : nommez-en un (--compte-qif NOM)"};
        choisi = &blocs[0];
    } else {
        for (const BLOC& b : blocs)
            if (b.nom == compte) choisi = &b;
        if (!choisi) return ERREUR_RELEVE{0, "pas de compte « " + compte + " » dans le fichier"};
    }
    RELEVE r;
    r.lignes = choisi->lignes;
    return r;
}

}  // namespace comptes
