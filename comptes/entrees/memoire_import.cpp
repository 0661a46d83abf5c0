#include "comptes/entrees/memoire_import.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace comptes {
namespace {

namespace fs = std::filesystem;

fs::path Dossier(const char* variable, const char* sous_home) {
    const char* xdg = std::getenv(variable);
    if (xdg && *xdg == '/') return fs::path(xdg) / "comptes";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / sous_home / "comptes";
}

std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

bool Remplace(const fs::path& fichier, const std::string& texte) {
    std::error_code e;
    fs::create_directories(fichier.parent_path(), e);
    const fs::path a_cote = fichier.string() + ".nouveau";
    {
        std::ofstream o(a_cote, std::ios::binary | std::ios::trunc);
        o << texte;
        o.flush();
        if (!o) return false;
    }
    fs::rename(a_cote, fichier, e);
    return !e;
}

}  // namespace

fs::path Fichier_reglages(const std::string& usager, int compte) {
    return Dossier("XDG_CONFIG_HOME", ".config") / (Minuscules(usager) + "." + std::to_string(compte) + ".csv-banque");
}

fs::path Fichier_fitid(const std::string& usager, int compte) {
    return Dossier("XDG_STATE_HOME", ".local/state") / (Minuscules(usager) + "." + std::to_string(compte) + ".fitid");
}

std::optional<REGLAGES_CSV> Lit_reglages(const fs::path& fichier) {
    std::ifstream lu(fichier);
    if (!lu) return std::nullopt;
    REGLAGES_CSV r;
    for (std::string ligne; std::getline(lu, ligne);) {
        const std::size_t egal = ligne.find('=');
        if (ligne.empty() || ligne[0] == '#' || egal == std::string::npos) continue;
        const std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        if (cle == "colonnes") {
            if (auto c = Lit_colonnes(valeur)) r.colonnes = *c;
        } else if (cle == "separateur") {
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
    return Remplace(fichier, o);
}

std::set<std::string> Lit_fitid(const fs::path& fichier) {
    std::set<std::string> vus;
    std::ifstream lu(fichier);
    for (std::string ligne; std::getline(lu, ligne);)
        if (!ligne.empty()) vus.insert(ligne);
    return vus;
}

bool Ajoute_fitid(const fs::path& fichier, const std::set<std::string>& fitid) {
    std::string o;
    for (const std::string& f : fitid) o += f + "\n";
    return Remplace(fichier, o);
}

}  // namespace comptes
