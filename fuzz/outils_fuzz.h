// Outils communs des cibles de fuzz : attente vérifiée, lecture d'une entrée en morceaux,
// dossier de travail vidé entre deux entrées.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "pc/texte/touches_bios.h"

namespace fuzz {

// Une attente déçue est une trouvaille : libFuzzer garde l'entrée qui l'a produite.
#define ATTENDU(condition, ...)                                                     \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "%s:%d : attendu %s\n", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                      \
            std::fputc('\n', stderr);                                               \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

// L'entrée lue de gauche à droite ; au-delà de la fin, des zéros.
class LECTEUR {
public:
    LECTEUR(const std::uint8_t* donnees, std::size_t taille) : d(donnees), n(taille) {}
    std::uint8_t Octet() { return i < n ? d[i++] : 0; }
    std::uint16_t Mot() { return static_cast<std::uint16_t>(Octet() | Octet() << 8); }
    std::string Octets(std::size_t combien) {
        std::size_t k = std::min(combien, n - i);
        std::string s(reinterpret_cast<const char*>(d + i), k);
        i += k;
        return s;
    }
    std::string Reste() { return Octets(n - i); }
    bool Fini() const { return i >= n; }
    std::size_t Restant() const { return n - i; }

private:
    const std::uint8_t* d;
    std::size_t n, i = 0;
};

// Un octet de l'entrée -> une touche du clavier BIOS : les touches de commande et d'édition
// quand le bit fort est mis, sinon un caractère imprimable (accents de la page 437 compris).
inline std::uint16_t Touche(std::uint8_t octet) {
    constexpr std::uint16_t SPECIALES[] = {
        0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00, 0x4000, 0x4100, 0x4200, 0x4300, 0x4400,  // F1..F10
        0x011B, 0x1C0D, 0x0E08, 0x0F09, 0x0F00, 0x3920,                                  // Échap, Entrée...
        0x4800, 0x5000, 0x4B00, 0x4D00, 0x4700, 0x4F00, 0x4900, 0x5100, 0x5200, 0x5300,  // navigation
        0x7300, 0x7400, 0x7500, 0x7600, 0x7700, 0x8400,                                  // Ctrl+navigation
        0x1C0D, 0x1C0D, 0x0E08, 0x4400,                                                  // plus souvent
    };
    if (octet & 0x80) return SPECIALES[(octet & 0x7F) % std::size(SPECIALES)];
    constexpr char ACCENTS[] = "\x82\x85\x8A\x87\x88";  // é à è ç ê
    const std::uint8_t c = octet < 0x7B ? static_cast<std::uint8_t>(' ' + octet % 95)
                                        : static_cast<std::uint8_t>(ACCENTS[octet - 0x7B]);
    return pc::bios::Caractere(c);
}

// Les cibles qui changent de dossier courant rendent d'abord absolus les chemins de leur
// ligne de commande (corpus, préfixe des trouvailles) : libFuzzer les relit plus tard.
// À appeler depuis LLVMFuzzerInitialize.
inline void Chemins_absolus(int* argc, char*** argv) {
    static std::vector<std::string> gardes;
    gardes.reserve(static_cast<std::size_t>(*argc));
    for (int i = 1; i < *argc; ++i) {
        std::string a = (*argv)[i];
        std::string prefixe;
        if (a.rfind("-artifact_prefix=", 0) == 0 || a.rfind("-exact_artifact_path=", 0) == 0) {
            prefixe = a.substr(0, a.find('=') + 1);
            a.erase(0, prefixe.size());
        } else if (a.empty() || a[0] == '-') {
            continue;
        }
        if (a.empty() || a[0] == '/') continue;
        const bool dossier = a.back() == '/';
        gardes.push_back(prefixe + std::filesystem::absolute(a).string() + (dossier ? "/" : ""));
        (*argv)[i] = gardes.back().data();
    }
}

// Le dossier courant du processus, à lui seul, vidé avant chaque entrée.
inline void Dossier_de_travail_vide() {
    namespace fs = std::filesystem;
    static const fs::path dossier = [] {
        fs::path p = fs::temp_directory_path() / ("fuzz-" + std::to_string(getpid()));
        fs::create_directories(p);
        fs::current_path(p);
        // Rendu à la sortie du processus, quelle qu'en soit la raison ordinaire.
        std::atexit([] {
            std::error_code ignore;
            fs::remove_all(fs::temp_directory_path() / ("fuzz-" + std::to_string(getpid())), ignore);
        });
        return p;
    }();
    for (const auto& e : fs::directory_iterator(dossier)) fs::remove_all(e.path());
}

inline std::string Contenu(const std::filesystem::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Ecrit(const std::filesystem::path& fichier, std::string_view octets) {
    std::ofstream(fichier, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace fuzz
