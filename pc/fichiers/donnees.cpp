#include "pc/fichiers/donnees.h"

#include <system_error>

namespace pc {

std::filesystem::path Dossier_donnees(std::string_view programme) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    // L'installation peut avoir été déplacée (--prefix) : on part de l'exécutable.
    fs::path exe = fs::canonical("/proc/self/exe", erreur);
    if (!erreur) {
        fs::path voisin = exe.parent_path().parent_path() / "share" / programme;
        if (fs::is_directory(voisin, erreur)) return voisin;
    }
    return fs::path(PC_DOSSIER_DONNEES) / programme;
}

}  // namespace pc
