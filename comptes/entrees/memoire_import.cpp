/*
 * Keeps small text files per user and account number: the CSV layout of a bank, and the OFX
 * identifiers already imported. The path functions build the names, and the reading and writing
 * functions take such a path, so they do not depend on where it lies. The settings travel as
 * key=value lines that Lit_reglages reads back from what Ecrit_reglages wrote.
 */
#include "comptes/entrees/memoire_import.h"

#include <cstdlib>
#include <sstream>

#include "pc/fichiers/fichiers_utilisateur.h"

namespace comptes {
namespace {

namespace fs = std::filesystem;

fs::path Dossier(pc::DOSSIER_UTILISATEUR genre) { return pc::Dossier_utilisateur(genre, "comptes"); }

// Changes A to Z only; the bytes of accented UTF-8 letters stay as they are, so the name remains
// valid.
std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

}  // namespace

// User « USAGER » with account 3 gives « usager.3.csv-banque ».
fs::path Fichier_reglages(const std::string& usager, int compte) {
    return Dossier(pc::DOSSIER_UTILISATEUR::CONFIGURATION) / (Minuscules(usager) + "." + std::to_string(compte) + ".csv-banque");
}

fs::path Fichier_fitid(const std::string& usager, int compte) {
    return Dossier(pc::DOSSIER_UTILISATEUR::ETAT) / (Minuscules(usager) + "." + std::to_string(compte) + ".fitid");
}

std::optional<REGLAGES_CSV> Lit_reglages(const fs::path& fichier) {
    std::string contenu;
    if (!pc::Lit_fichier_utilisateur(fichier, contenu)) return std::nullopt;
    std::istringstream lu(contenu);
    REGLAGES_CSV r;
    for (std::string ligne; std::getline(lu, ligne);) {
        const std::size_t egal = ligne.find('=');
        if (ligne.empty() || ligne[0] == '#' || egal == std::string::npos) continue;
        const std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        if (cle == "colonnes") {
            // A column list that cannot be read leaves the vector empty, which means taking the
            // columns from the titles.
            if (auto c = Lit_colonnes(valeur)) r.colonnes = *c;
        } else if (cle == "separateur") {
            // A tab is written as the word « tab », to stay visible in an editor; a value of
            // another length than one character gives 0, to be guessed again.
            r.separateur = valeur == "tab" ? '\t' : valeur.size() == 1 ? valeur[0] : 0;
        } else if (cle == "encodage") {
            if (auto e = Encodage_nomme(valeur)) r.encodage = *e;
        } else if (cle == "saute") {
            r.saute = std::atoi(valeur.c_str());
        }
    }
    return r;
}

bool Ecrit_reglages(const fs::path& fichier, const REGLAGES_CSV& r, const std::string& titre) {
    std::string o = "# " + titre + "\n";
    o += "# Retenu par comptes --importe csv ; modifiable à la main, ou par les options du même nom.\n";
    o += "# colonnes : date libelle debit credit montant solde numero type notes categorie, - pour une colonne ignorée\n";
    o += "colonnes=" + Texte_colonnes(r.colonnes) + "\n";
    o += "separateur=" + (r.separateur == '\t' ? std::string("tab") : std::string(1, r.separateur)) + "\n";
    o += "encodage=" + std::string(Nom_encodage(r.encodage)) + "\n";
    o += "# lignes avant les données, titres compris\n";
    o += "saute=" + std::to_string(r.saute) + "\n";
    return pc::Ecrit_fichier_utilisateur(fichier, o);
}

std::set<std::string> Lit_fitid(const fs::path& fichier) {
    std::set<std::string> vus;
    std::string contenu;  // vide si le fichier manque
    pc::Lit_fichier_utilisateur(fichier, contenu);
    std::istringstream lu(contenu);
    for (std::string ligne; std::getline(lu, ligne);)
        if (!ligne.empty()) vus.insert(ligne);
    return vus;
}

// The content comes from the given set alone, without rereading the file: pass the identifiers
// already known along with the new ones.
bool Ajoute_fitid(const fs::path& fichier, const std::set<std::string>& fitid) {
    std::string o;
    for (const std::string& f : fitid) o += f + "\n";
    return pc::Ecrit_fichier_utilisateur(fichier, o);
}

}  // namespace comptes
