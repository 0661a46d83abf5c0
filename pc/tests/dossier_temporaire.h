// Un dossier neuf, courant le temps d'un essai, effacé ensuite.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace essais {

class DOSSIER_TEMPORAIRE {
public:
    DOSSIER_TEMPORAIRE() : ancien(std::filesystem::current_path()) {
        std::random_device alea;
        chemin = std::filesystem::temp_directory_path() / ("essai-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(chemin);
        std::filesystem::current_path(chemin);
    }
    // Effacé quels que soient les droits qu'un essai y a laissés : hors de root, un dossier
    // en lecture seule garderait ce qu'il contient.
    ~DOSSIER_TEMPORAIRE() {
        std::filesystem::current_path(ancien);
        std::error_code ignore;
        namespace fs = std::filesystem;
        fs::permissions(chemin, fs::perms::owner_all, fs::perm_options::add, ignore);
        for (auto i = fs::recursive_directory_iterator(chemin, ignore); i != fs::recursive_directory_iterator(); i.increment(ignore))
            if (i->is_directory(ignore)) fs::permissions(i->path(), fs::perms::owner_all, fs::perm_options::add, ignore);
        fs::remove_all(chemin, ignore);
    }
    DOSSIER_TEMPORAIRE(const DOSSIER_TEMPORAIRE&) = delete;
    DOSSIER_TEMPORAIRE& operator=(const DOSSIER_TEMPORAIRE&) = delete;

    std::filesystem::path chemin;

private:
    std::filesystem::path ancien;
};

// A file that cannot be opened reads as an empty string.
inline std::string Contenu(const std::filesystem::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes can be read back at once.
inline void Ecrit_fichier(const std::filesystem::path& fichier, const std::string& octets) {
    std::ofstream(fichier, std::ios::binary) << octets;
}

}  // namespace essais
