// Outils des essais de comptes : enregistrements faits main, déroulement sur le
// pilote simulé dans un dossier temporaire.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <random>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comptes/donnees/donnees.h"
#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/programme/programme.h"
#include "pc/tests/dossier_temporaire.h"

namespace essais {

inline std::string Enregistrement(double montant, const std::string& date, const std::string& categorie = "") {
    comptes::OPERATION op;
    comptes::Vide(op);
    op.Fixe_montant(montant);
    op.date.Fixe(date);
    op.categorie.Fixe(categorie);
    return std::string(reinterpret_cast<const char*>(&op), sizeof op);
}

inline std::string Octets(const comptes::OPERATION& op) {
    return std::string(reinterpret_cast<const char*>(&op), sizeof op);
}

// Le contenu d'un fichier de compte qui tiendrait ces opérations.
inline std::string Octets(const std::vector<comptes::OPERATION>& ops) {
    std::string o;
    for (const auto& op : ops) o += Octets(op);
    return o;
}

// n enregistrements : le report, puis des opérations de 1,25 datées de l'année
// annees(j) pour l'enregistrement j.
inline std::string Compte(int n, const std::function<std::string(int)>& annee) {
    std::string octets = Enregistrement(100.0, "01/01/" + annee(1), "Report");
    for (int j = 2; j <= n; ++j) octets += Enregistrement(1.25 * j, "15/06/" + annee(j));
    return octets;
}

// Le même compte, toutes ses opérations de la même année.
inline std::string Compte(int n, const std::string& annee) {
    return Compte(n, [&](int) { return annee; });
}

// n enregistrements dont les de_93 premiers de 93 et le reste de 94, ouverts par un report
// du montant donné : à l'ouverture, 93 part en archive.
inline std::string Compte_93_94(int n, int de_93, double report) {
    std::string o = Compte(n, [de_93](int j) { return j <= de_93 ? "93" : "94"; });
    return Enregistrement(report, "01/01/93", "Report") + o.substr(comptes::TAILLE_OPERATION);
}

// Un nom de compte de 9 octets : longueur, puis 8 caractères.
inline std::string Nom_enregistre(const std::string& nom) {
    std::string o(9, '\0');
    o[0] = static_cast<char>(nom.size());
    nom.copy(&o[1], 8);
    return o;
}

inline std::vector<std::string> Fichiers_du_dossier() {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(".")) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Le registre et la liste à neuf, l'usager donné ; un programme déroulé rend son statut.
struct SEANCE {
    explicit SEANCE(const std::string& usager) {
        comptes::Reinitialise_donnees();
        comptes::liste.usager = usager;
    }
    int Execute(const std::function<void()>& programme) {
        return pc::simule::Execute(simule, [&] {
            programme();
            pc::Termine(0);
        });
    }
    DOSSIER_TEMPORAIRE dossier;
    pc::simule::SIMULE simule;
};

}  // namespace essais

namespace essais {

// Le dossier d'état de l'utilisateur (fichiers de sauvetage) dans un dossier
// temporaire, le temps d'un essai.
class DOSSIER_ETAT {
public:
    DOSSIER_ETAT()
        : chemin(std::filesystem::temp_directory_path() / ("etat-" + std::to_string(std::random_device{}()))) {
        const char* avant = std::getenv("XDG_STATE_HOME");
        if (avant != nullptr) ancien = avant;
        a_restaurer = avant != nullptr;
        setenv("XDG_STATE_HOME", chemin.c_str(), 1);
    }
    ~DOSSIER_ETAT() {
        if (a_restaurer) setenv("XDG_STATE_HOME", ancien.c_str(), 1);
        else unsetenv("XDG_STATE_HOME");
        std::error_code ignore;
        std::filesystem::remove_all(chemin, ignore);
    }
    DOSSIER_ETAT(const DOSSIER_ETAT&) = delete;
    DOSSIER_ETAT& operator=(const DOSSIER_ETAT&) = delete;

    // Les fichiers de sauvetage écrits, par nom.
    std::vector<std::filesystem::path> Sauvetages() const {
        std::vector<std::filesystem::path> o;
        std::error_code absent;
        for (const auto& e : std::filesystem::directory_iterator(chemin / "comptes", absent)) o.push_back(e.path());
        std::sort(o.begin(), o.end());
        return o;
    }

    std::filesystem::path chemin;

private:
    std::string ancien;
    bool a_restaurer = false;
};

}  // namespace essais
