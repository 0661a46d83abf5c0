#include "NOTES.h"

#include <cstring>
#include <sstream>
#include <string>

#include "pc/fichiers/fichiers_dos.h"
#include "pc/texte/bios.h"
#include "pc/temps/horloge.h"
#include "pc/temps/ports.h"
#include "pc/programme/programme.h"

namespace briques {

std::int16_t HEUREDEBUT = 0;
std::int16_t MINUIT = 0;
bool ATTENTE_INTERROMPUE = false;

namespace {

constexpr std::uint8_t COMMANDE_COMPTEUR_2 = 0xB6;  // compteur 2, octet bas puis haut, mode 3, binaire
constexpr std::uint8_t BITS_HAUT_PARLEUR = 0x03;    // porte du compteur 2 et données
constexpr std::uint16_t ECHAP = 0x011B;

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
    pc::FICHIER_DOS f;
    if (pc::Dos_ouvre_donnee("briques", fichier, f) != pc::DOS_OK) {
        pc::Ecrit_sortie_standard("Ouverture fichier .MUS impossible.\n");
        return;
    }
    // La lecture s'arrête à la fin du texte (Ctrl+Z compris) ou à un défaut du disque.
    // Une touche arrête la mélodie sur-le-champ et n'est pas gardée : une seconde Entrée
    // ne relance pas la mélodie derrière la première. Échap quitte aussi le jeu.
    std::string ligne;
    ATTENTE_INTERROMPUE = false;
    for (bool fin = false; !ATTENTE_INTERROMPUE && pc::Dos_lit_ligne(f, ligne, fin) == pc::DOS_OK && !fin;)
        Joue_ligne(ligne);
    pc::Dos_ferme(f);
    if (!ATTENTE_INTERROMPUE) return;
    ATTENTE_INTERROMPUE = false;
    if (pc::Bios_lit_clavier() == ECHAP) pc::Termine(0);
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
    // Une touche l'écourte : la mélodie s'arrête au top suivant.
    while (HORLOGE() < valfindx) {
        if (pc::Bios_touche_prete()) {
            ATTENTE_INTERROMPUE = true;
            return;
        }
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
