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
    // The old folder is saved before the move, since the destructor must return there.
    DOSSIER_TEMPORAIRE() : ancien(std::filesystem::current_path()) {
        std::random_device alea;
        chemin = std::filesystem::temp_directory_path() / ("essai-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(chemin);
        std::filesystem::current_path(chemin);
    }
    ~DOSSIER_TEMPORAIRE() {
        // Leave the folder before deleting it.
        std::filesystem::current_path(ancien);
        std::error_code ignore;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(chemin, ignore);
    }
    // A copy would delete the same folder a second time.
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
