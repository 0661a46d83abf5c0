/*
 * Turns the bytes of a bank's CSV export into a statement, or into an error when the columns or
 * the lines cannot be made out. Lit_csv first settles encoding, separator, columns and first data
 * line, from a titles line if there is one, else from the settings given, and writes the result
 * back into those settings. Each data line is then cut by Cellules, looked up by kind of column
 * through CELLULES, and read, refused with a reason or passed over by Lit_ligne.
 */
#include "comptes/entrees/lecture_csv.h"

#include <algorithm>
#include <sstream>

namespace comptes {
namespace {

struct NOM_COLONNE {
    const char* nom;
    COLONNE colonne;
};
// Read both ways: Lit_colonnes looks up the name, Texte_colonnes the column. A second entry for
// the same column would make Texte_colonnes write two words for one position.
constexpr NOM_COLONNE NOMS[] = {{"-", COLONNE::IGNOREE},         {"date", COLONNE::DATE},
                                {"libelle", COLONNE::LIBELLE},   {"debit", COLONNE::DEBIT},
                                {"credit", COLONNE::CREDIT},     {"montant", COLONNE::MONTANT},
                                {"solde", COLONNE::SOLDE},       {"numero", COLONNE::NUMERO},
                                {"type", COLONNE::TYPE},         {"notes", COLONNE::NOTES},
                                {"categorie", COLONNE::CATEGORIE}, {"etat", COLONNE::ETAT}};

bool A(const std::vector<COLONNE>& c, COLONNE k) { return std::find(c.begin(), c.end(), k) != c.end(); }
// Also what tells a titles line from ordinary text: loosened, it could let a line of preamble pass
// for titles.
bool Complet(const std::vector<COLONNE>& c) {
    return A(c, COLONNE::DATE) && (A(c, COLONNE::MONTANT) || A(c, COLONNE::DEBIT) || A(c, COLONNE::CREDIT));
}

// Une ligne en cellules ; guillemets à la RFC 4180.
std::vector<std::string> Cellules(const std::string& ligne, char separateur) {
    // Starts with one cell and each separator outside quotes opens another, so a final separator
    // leaves an empty last cell: a;"b;c"; gives a, then b;c, then an empty one.
    std::vector<std::string> cellules(1);
    bool guillemets = false;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (guillemets && c == '"' && i + 1 < ligne.size() && ligne[i + 1] == '"') {
            cellules.back() += '"';
            ++i;
        } else if (c == '"') {
            guillemets = !guillemets;
        } else if (c == separateur && !guillemets) {
            cellules.emplace_back();
        } else {
            cellules.back() += c;
        }
    }
    return cellules;
}

// Un titre de colonne ramené à l'ASCII en minuscules : « Débit (€) » → « debit (eur) ».
std::string Titre(const std::string& cellule) {
    std::string o;
    // The cleaned text is compared as page 437 codes; a byte from 0x80 up that matches none of
    // them is dropped.
    for (char c : Nettoie(cellule)) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0x82 || u == 0x8A || u == 0x88 || u == 0x89 || u == 0x90) c = 'e';  // é è ê ë É
        else if (u == 0x85 || u == 0x83 || u == 0xA0) c = 'a';
        else if (u == 0x87) c = 'c';
        else if (u == 0x93) c = 'o';
        else if (u == 0x96 || u == 0x97) c = 'u';
        else if (u >= 0x80) continue;
        o += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return o;
}

bool Contient(const std::string& t, const char* mot) { return t.find(mot) != std::string::npos; }

// Les colonnes d'après leurs titres ; vide si ce n'est pas la ligne des titres.
std::vector<COLONNE> Colonnes_des_titres(const std::vector<std::string>& cellules) {
    std::vector<COLONNE> c(cellules.size(), COLONNE::IGNOREE);
    int date_valeur = -1;
    // The order of the tests decides: debit and credit are sought anywhere in the title and before
    // montant, so « Montant débit » is a debit column. A title that matches nothing stays IGNOREE,
    // which keeps the positions in step with the cells.
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        const std::string t = Titre(cellules[k]);
        if (t.rfind("date", 0) == 0) {
            if (Contient(t, "valeur")) date_valeur = static_cast<int>(k);
            else if (!A(c, COLONNE::DATE)) c[k] = COLONNE::DATE;
        } else if (Contient(t, "debit")) {
            c[k] = COLONNE::DEBIT;
        } else if (Contient(t, "credit")) {
            c[k] = COLONNE::CREDIT;
        } else if (t.rfind("montant", 0) == 0 || t.rfind("amount", 0) == 0) {
            c[k] = COLONNE::MONTANT;
        } else if (t.rfind("solde", 0) == 0 || t.rfind("balance", 0) == 0) {
            c[k] = COLONNE::SOLDE;
        } else if (t.rfind("libelle", 0) == 0 || t.rfind("description", 0) == 0 || t.rfind("intitule", 0) == 0 ||
                   t.rfind("operation", 0) == 0 || t.rfind("designation", 0) == 0 || t.rfind("label", 0) == 0 ||
                   t.rfind("detail", 0) == 0 || t == "tiers") {
            c[k] = A(c, COLONNE::LIBELLE) ? COLONNE::NOTES : COLONNE::LIBELLE;
        } else if (t.rfind("numero", 0) == 0 || t.rfind("n cheque", 0) == 0 || t.rfind("cheque", 0) == 0) {
            c[k] = COLONNE::NUMERO;
        } else if (t == "notes" || t == "note" || t == "memo") {
            c[k] = COLONNE::NOTES;
        } else if (t == "etat") {
            c[k] = COLONNE::ETAT;
        } else if (t.rfind("categorie", 0) == 0) {
            c[k] = COLONNE::CATEGORIE;
        } else if (t == "type" || t.rfind("type ", 0) == 0) {
            c[k] = COLONNE::TYPE;
        }
    }
    // The value date, set aside above, serves when there is no other date: « Date valeur;Débit »
    // is still a complete set.
    if (!A(c, COLONNE::DATE) && date_valeur >= 0) c[static_cast<std::size_t>(date_valeur)] = COLONNE::DATE;
    return Complet(c) ? c : std::vector<COLONNE>{};
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream lu(texte);
    for (std::string l; std::getline(lu, l);) {
        // Windows line ends leave a carriage return that would stick to the last cell. Blank lines
        // are kept, so that index + 1 remains the line's number in the file.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lignes.push_back(l);
    }
    return lignes;
}

// La ligne des titres et son séparateur, parmi les premières lignes.
bool Trouve_titres(const std::vector<std::string>& lignes, REGLAGES_CSV& r, std::size_t& titres) {
    // A positive saute names the titles line, counted from 1: 4 looks at index 3 and nowhere else.
    // Zero or less searches the first 40 lines.
    const std::size_t debut = r.saute > 0 ? static_cast<std::size_t>(r.saute - 1) : 0;
    const std::size_t fin = r.saute > 0 ? debut + 1 : std::min<std::size_t>(lignes.size(), 40);
    for (std::size_t i = debut; i < fin && i < lignes.size(); ++i)
        for (char sep : {';', ',', '\t'}) {
            if (r.separateur && sep != r.separateur) continue;
            // A separator absent from the line leaves a single cell, hence one column at most,
            // which Complet refuses; the next separator is then tried.
            std::vector<COLONNE> c = Colonnes_des_titres(Cellules(lignes[i], sep));
            if (c.empty()) continue;
            // Columns already given win over the titles, which then serve to find the separator
            // and the start of the data.
            if (r.colonnes.empty()) r.colonnes = c;
            r.separateur = sep;
            titres = i;
            return true;
        }
    return false;
}

char Separateur_des_donnees(const std::string& ligne) {
    const auto n = [&](char c) { return std::count(ligne.begin(), ligne.end(), c); };
    // The semicolon wins ties because commas may be decimal: 01/02/24;12,50 has one of each and is
    // cut at the semicolon.
    if (n(';') >= n(',') && n(';') >= n('\t') && n(';') > 0) return ';';
    if (n('\t') > n(',')) return '\t';
    return ',';
}

// Holds references: cells and columns must outlive it. A line shorter than the columns gives empty
// text, and of two columns of the same kind the first is read.
struct CELLULES {
    const std::vector<std::string>& v;
    const std::vector<COLONNE>& c;
    // Sans la garde des formules de nos exports (une apostrophe devant = + - @).
    std::string operator()(COLONNE k) const {
        for (std::size_t i = 0; i < c.size() && i < v.size(); ++i)
            if (c[i] == k) {
                const std::string& s = v[i];
                if (s.size() > 1 && s[0] == '\'' && std::string("=+-@").find(s[1]) != std::string::npos) return s.substr(1);
                return s;
            }
        return {};
    }
};

// Tested byte by byte, hence the two bytes of the UTF-8 no-break space.
bool Vide(const std::string& s) { return s.find_first_not_of(" \t\xC2\xA0") == std::string::npos; }

// Une ligne de données : refusée (raison) ou lue ; une ligne sans date ni montant se passe.
bool Lit_ligne(const CELLULES& cel, int annee, LIGNE_BANQUE& l, std::string& raison, std::optional<std::int64_t>& solde) {
    const std::string date = cel(COLONNE::DATE), montant = cel(COLONNE::MONTANT), debit = cel(COLONNE::DEBIT),
                      credit = cel(COLONNE::CREDIT);
    // False passes the line over without a word. True covers the two other outcomes, told apart by
    // raison: empty if read, filled if refused, and l is then only partly set.
    if (Vide(date) && Vide(montant) && Vide(debit) && Vide(credit)) return false;
    const auto d = Lit_date(date, annee);
    if (!d) {
        raison = "date illisible « " + date + " »";
        return true;
    }
    l.date = *d;
    std::int64_t centimes = 0;
    bool vu = false;
    // Montant keeps its own sign; debit and credit impose theirs, so a debit of 1250 or -1250
    // centimes gives -1250 either way. The columns are summed, so a zero filling the unused one
    // does no harm.
    for (const auto& [texte, signe] : {std::pair{montant, 0}, std::pair{debit, -1}, std::pair{credit, 1}}) {
        if (Vide(texte)) continue;
        const auto c = Lit_centimes(texte);
        if (!c) {
            raison = "montant illisible « " + texte + " »";
            return true;
        }
        centimes += signe == 0 ? *c : signe * (*c < 0 ? -*c : *c);
        vu = true;
    }
    // Tests vu, not the sum: an amount of zero is accepted, three empty cells are not.
    if (!vu) {
        raison = "ni débit ni crédit";
        return true;
    }
    l.centimes = centimes;
    Separe_libelle(l, cel(COLONNE::LIBELLE));
    // After Separe_libelle, so that a filled cell wins over what the label gave and an empty one
    // changes nothing.
    if (!Vide(cel(COLONNE::TYPE))) l.type = cel(COLONNE::TYPE);
    if (!Vide(cel(COLONNE::NUMERO))) l.numero = cel(COLONNE::NUMERO);
    l.notes = cel(COLONNE::NOTES);
    l.categorie = cel(COLONNE::CATEGORIE);
    const std::string etat = Titre(cel(COLONNE::ETAT));
    l.marque = etat == "rapprochee" ? '@' : etat == "pointee" ? 'X' : ' ';
    // An unreadable balance does not refuse the line; it just counts as no balance.
    solde = Vide(cel(COLONNE::SOLDE)) ? std::nullopt : Lit_centimes(cel(COLONNE::SOLDE));
    return true;
}

}  // namespace

// Names must match exactly, with no spaces or capitals: date,-,montant ignores the second column.
// One unknown name, or a list without date or amount, refuses the whole.
std::optional<std::vector<COLONNE>> Lit_colonnes(const std::string& texte) {
    std::vector<COLONNE> colonnes;
    std::istringstream lu(texte);
    for (std::string mot; std::getline(lu, mot, ',');) {
        const auto nom = std::find_if(std::begin(NOMS), std::end(NOMS), [&](const NOM_COLONNE& n) { return mot == n.nom; });
        if (nom == std::end(NOMS)) return std::nullopt;
        colonnes.push_back(nom->colonne);
    }
    if (!Complet(colonnes)) return std::nullopt;
    return colonnes;
}

std::string Texte_colonnes(const std::vector<COLONNE>& colonnes) {
    std::string o;
    for (COLONNE c : colonnes)
        for (const NOM_COLONNE& n : NOMS)
            if (n.colonne == c) o += (o.empty() ? "" : ",") + std::string(n.nom);
    return o;
}

std::variant<RELEVE, ERREUR_RELEVE> Lit_csv(const std::string& octets, REGLAGES_CSV& r, int annee_du_jour) {
    const std::vector<std::string> lignes = Lignes(Vers_utf8(octets, r.encodage, &r.encodage));
    std::size_t premiere = 0;  // première ligne de données
    std::size_t titres = 0;
    if (Trouve_titres(lignes, r, titres)) {
        premiere = titres + 1;
        // Written back so that a second reading goes straight to the same titles: found at index
        // 3, saute becomes 4, and Trouve_titres looks at index 3 again.
        r.saute = static_cast<int>(premiere);
    } else if (r.colonnes.empty()) {
        return ERREUR_RELEVE{0, "pas de ligne de titres (Date, Libellé, Débit, Crédit...) : donnez --colonnes"};
    } else if (r.saute >= 0) {
        // May lie past the end: the loop below then reads nothing.
        premiere = static_cast<std::size_t>(r.saute);
    } else {
        // Colonnes données sans titres : les données commencent à la première date lisible.
        if (!r.separateur && !lignes.empty()) r.separateur = Separateur_des_donnees(lignes[0]);
        while (premiere < lignes.size()) {
            // The braces matter: they make the temporary cells live as long as cel, which keeps a
            // reference to them.
            CELLULES cel{Cellules(lignes[premiere], r.separateur), r.colonnes};
            if (Lit_date(cel(COLONNE::DATE), annee_du_jour)) break;
            ++premiere;
        }
        r.saute = static_cast<int>(premiere);
    }
    if (!r.separateur) r.separateur = premiere < lignes.size() ? Separateur_des_donnees(lignes[premiere]) : ';';
    RELEVE releve;
    std::vector<std::pair<DATE_COMPLETE, std::int64_t>> soldes;
    for (std::size_t i = premiere; i < lignes.size(); ++i) {
        const std::vector<std::string> v = Cellules(lignes[i], r.separateur);
        LIGNE_BANQUE l;
        l.ligne = static_cast<int>(i + 1);
        std::string raison;
        std::optional<std::int64_t> solde;
        if (!Lit_ligne(CELLULES{v, r.colonnes}, annee_du_jour, l, raison, solde)) continue;
        if (!raison.empty()) {
            releve.refusees.push_back({l.ligne, raison});
            continue;
        }
        if (solde) soldes.emplace_back(l.date, *solde);
        // Le report de nos exports, en tête : le solde d'ouverture d'un compte neuf.
        l.ouverture = releve.lignes.empty() && Titre(l.categorie) == "report";
        releve.lignes.push_back(l);
    }
    // An error only if nothing was read and something was refused. Otherwise the refusals travel
    // with the statement, which may be empty.
    if (releve.lignes.empty() && !releve.refusees.empty())
        return ERREUR_RELEVE{releve.refusees[0].ligne, releve.refusees[0].raison + " (aucune ligne lisible)"};
    // Le solde de fin : celui de la ligne la plus récente ; les banques listent dans un
    // sens ou dans l'autre.
    if (!soldes.empty()) {
        const auto cle = [](const DATE_COMPLETE& d) { return d.an * 10000 + d.mois * 100 + d.jour; };
        // Dates compare as numbers, 5 March 2024 being 20240305. Only the two ends are compared;
        // on equal dates the last balance is taken.
        const bool recentes_d_abord = cle(soldes.front().first) > cle(soldes.back().first);
        releve.solde = recentes_d_abord ? soldes.front().second : soldes.back().second;
    }
    return releve;
}

}  // namespace comptes
