/*
 * Builds per-program directory paths from environment variables, then reads or replaces whole
 * files. A write goes to a side file, which is synchronised and closed before it takes the
 * target's name. Failures come back as an empty path or false, without the disk's code.
 */
#include "pc/fichiers/fichiers_utilisateur.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "pc/backends/disque/disque_posix.h"

namespace pc {
namespace {

// A relative value counts as unset, and so does an empty one, whose first character is the
// terminating nul.
std::filesystem::path Absolu(const char* variable) {
    const char* valeur = std::getenv(variable);
    if (valeur == nullptr || valeur[0] != '/') return {};
    return valeur;
}

bool Ecrit_tout(DISQUE& disque, DISQUE::POIGNEE poignee, std::string_view contenu) {
    while (!contenu.empty()) {
        std::size_t ecrits = 0;
        // A write may take only part: 4 bytes out of 10 leave 6 for the next turn. Zero bytes
        // without an error must stop the loop, or it would never end.
        if (disque.Ecrit(poignee, contenu.data(), contenu.size(), ecrits) != 0 || ecrits == 0) return false;
        contenu.remove_prefix(ecrits);
    }
    return disque.Synchronise(poignee) == 0;
}

}  // namespace

std::filesystem::path Dossier_utilisateur(DOSSIER_UTILISATEUR genre, std::string_view programme) {
    struct LIEU {
        const char* variable;
        const char* sous_maison;
    };
    static constexpr LIEU LIEUX[] = {{"XDG_CACHE_HOME", ".cache"},
                                     {"XDG_DATA_HOME", ".local/share"},
                                     {"XDG_CONFIG_HOME", ".config"},
                                     {"XDG_STATE_HOME", ".local/state"}};
    // The enum value is the row index, so LIEUX must keep the order of DOSSIER_UTILISATEUR: ETAT
    // is 3, the XDG_STATE_HOME row.
    const LIEU& lieu = LIEUX[static_cast<int>(genre)];
    std::filesystem::path base = Absolu(lieu.variable);
    if (base.empty()) {
        const std::filesystem::path maison = Absolu("HOME");
        if (maison.empty()) return {};
        base = maison / lieu.sous_maison;
    }
    return base / programme;
}

bool Lit_fichier_utilisateur(const std::filesystem::path& chemin, std::string& contenu) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    contenu.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    return !fichier.bad();
}

bool Ecrit_fichier_utilisateur(const std::filesystem::path& chemin, std::string_view contenu) {
    std::error_code erreur;
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    if (erreur) return false;
    DISQUE_POSIX disque(chemin.parent_path().string());
    DISQUE::POIGNEE poignee;
    std::string provisoire, cible;
    if (disque.Cree_a_cote(chemin.filename().string(), poignee, provisoire, cible, "") != 0) return false;
    const bool ecrit = Ecrit_tout(disque, poignee, contenu);
    // Closed even when writing failed, so the handle is released before the side file is deleted.
    const bool ferme = disque.Ferme(poignee) == 0;
    if (!ecrit || !ferme || disque.Remplace(provisoire, cible) != 0) {
        disque.Supprime(provisoire);
        return false;
    }
    // The new content already has its name here; false means only that the directory could not be
    // synchronised.
    return disque.Synchronise_dossier(cible) == 0;
}

}  // namespace pc
