#include "NOTES.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "pc/donnees.h"
#include "pc/horloge.h"
#include "pc/ports.h"
#include "pc/programme.h"

namespace briques {

std::int16_t HEUREDEBUT = 0;
std::int16_t MINUIT = 0;

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t COMMANDE_COMPTEUR_2 = 0xB6;  // compteur 2, octet bas puis haut, mode 3, binaire
constexpr std::uint8_t BITS_HAUT_PARLEUR = 0x03;    // porte du compteur 2 et données

std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Le DOS ne distingue pas les casses : MARSEILL.MUS s'ouvre aussi sous le nom marseill.mus.
std::optional<fs::path> Cherche_sans_casse(const fs::path& dossier, std::string_view nom) {
    std::error_code erreur;
    fs::path exact = dossier / nom;
    if (fs::is_regular_file(exact, erreur)) return exact;
    std::string voulu = Minuscules(std::string(nom));
    for (const auto& entree : fs::directory_iterator(dossier, erreur))
        if (Minuscules(entree.path().filename().string()) == voulu && entree.is_regular_file(erreur))
            return entree.path();
    return std::nullopt;
}

std::optional<fs::path> Trouve_melodie(std::string_view fichier) {
    if (auto ici = Cherche_sans_casse(".", fichier)) return ici;
    return Cherche_sans_casse(pc::Dossier_donnees("briques"), fichier);
}

template <std::size_t N, typename T>
const T* Cherche(const std::array<T, N>& table, const std::string& nom) {
    for (const T& e : table)
        if (nom == e.nom) return &e;
    return nullptr;
}

// Une ligne : nom de note puis nom de durée. Une ligne illisible (un seul mot, un mot trop
// long, un nom inconnu) est passée plutôt que de jouer n'importe quoi.
void Joue_ligne(const std::string& ligne) {
    std::istringstream mots(ligne);
    std::string note, duree;
    if (!(mots >> note >> duree)) return;
    if (note.size() > 5 || duree.size() > 4) return;
    const NOTE_NOMMEE* n = Cherche(NOTE, note);
    const DUREE_NOMMEE* d = Cherche(DUREE, duree);
    if (n && d) JOUE(n->valeur, d->valeur);
}

struct LECTURE_TOPS {
    std::uint16_t cx, dx;
    bool al;
};

LECTURE_TOPS Lit_horloge_bios() {
    bool minuit = false;
    std::uint32_t tops = pc::Bios_lit_tops(minuit);
    return {static_cast<std::uint16_t>(tops >> 16), static_cast<std::uint16_t>(tops & 0xFFFF), minuit};
}

}  // namespace

void MUSIQUE(std::string_view fichier) {
    std::optional<fs::path> chemin = Trouve_melodie(fichier);
    std::ifstream flux;
    if (chemin) flux.open(*chemin, std::ios::binary);
    if (!flux.is_open()) {
        pc::Ecrit_sortie_standard("Ouverture fichier .MUS impossible.\n");
        return;
    }
    for (std::string ligne; std::getline(flux, ligne);) {
        // Fin de fichier à la mode DOS (Ctrl+Z) : rien ne se lit au-delà.
        if (auto fin = ligne.find('\x1A'); fin != std::string::npos) {
            Joue_ligne(ligne.substr(0, fin));
            break;
        }
        Joue_ligne(ligne);
    }
}

void JOUE(std::uint16_t freq, float duree) {
    INITPIT(freq);
    pc::Ecrit_port(pc::PORT_HAUT_PARLEUR, pc::Lit_port(pc::PORT_HAUT_PARLEUR) | BITS_HAUT_PARLEUR);
    DELAI(duree);
    pc::Ecrit_port(pc::PORT_HAUT_PARLEUR, pc::Lit_port(pc::PORT_HAUT_PARLEUR) & 0xFC);
}

void INITPIT(std::uint16_t freq) {
    // Une fréquence nulle diviserait par zéro : elle charge le plus grand diviseur.
    std::uint32_t diviseur = freq ? pc::HORLOGE_MINUTERIE_HZ / freq : 0;
    pc::Ecrit_port(pc::PORT_COMMANDE_MINUTERIE, COMMANDE_COMPTEUR_2);
    pc::Ecrit_port(pc::PORT_COMPTEUR_2, static_cast<std::uint8_t>(diviseur & 0xFF));
    pc::Ecrit_port(pc::PORT_COMPTEUR_2, static_cast<std::uint8_t>((diviseur >> 8) & 0xFF));
}

std::int32_t Tops_de_duree(float d) { return static_cast<std::int32_t>(d * 18.206); }

void DELAI(float d) {
    std::int32_t incdx = Tops_de_duree(d);
    LECTURE_TOPS l = Lit_horloge_bios();
    HEUREDEBUT = static_cast<std::int16_t>(l.cx);
    MINUIT = 0;
    std::int32_t valfindx = std::int32_t{l.dx} + incdx;
    // Chaque lecture des tops dort jusqu'au suivant : cette boucle ne tourne pas à vide.
    while (HORLOGE() < valfindx) {
    }
}

std::int32_t HORLOGE() {
    LECTURE_TOPS l = Lit_horloge_bios();
    if (l.al) MINUIT = 1;
    if (static_cast<std::int16_t>(l.cx) == HEUREDEBUT) return l.dx;
    if (MINUIT == 1) return std::int32_t{l.dx} + 1572840;  // 24 × 65535
    return std::int32_t{l.dx} + 65535;
}

}  // namespace briques
