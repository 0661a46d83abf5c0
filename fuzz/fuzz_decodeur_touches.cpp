// Décodeur des touches avec les séquences terminfo de vrais terminaux : les mêmes touches
// que les octets viennent d'un bloc ou en petites lectures, et une suite de touches
// connues (séquences du terminal, caractères imprimables) redonne exactement ses mots.
//
// Entrée : un octet pour le terminal, un pour le mode, puis les coupures (mode brut) ou
// les touches (mode touches).
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "outils_fuzz.h"
#include "pc/backends/terminal/decodeur_touches.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/texte/touches_bios.h"

namespace {

using pc::terminal::DECODEUR_TOUCHES;

constexpr const char* TERMINAUX[] = {"xterm-256color", "tmux-256color", "screen-256color", "linux",
                                     "rxvt-unicode-256color", "vte-256color", "putty-256color"};

struct TERMINAL {
    std::vector<std::pair<std::string, std::uint16_t>> touches;  // dans l'ordre du pilote
    std::vector<std::pair<std::string, std::uint16_t>> distinctes;  // la dernière l'emporte
};

std::vector<TERMINAL> Charge_terminaux() {
    std::vector<TERMINAL> t;
    int nul = open("/dev/null", O_RDWR);
    for (const char* nom : TERMINAUX) {
        setenv("TERM", nom, 1);
        pc::terminal::CAPACITES c;
        std::string raison;
        ATTENDU(pc::terminal::Charge_terminfo(nul, c, raison), "%s : %s", nom, raison.c_str());
        TERMINAL terminal;
        terminal.touches = c.touches;
        std::map<std::string, std::uint16_t> m;
        for (const auto& [sequence, mot] : c.touches)
            if (sequence.size() >= 2 && sequence[0] == '\x1b' && mot) m[sequence] = mot;
        terminal.distinctes.assign(m.begin(), m.end());
        ATTENDU(terminal.distinctes.size() >= 10, "%s : %zu touches seulement", nom, terminal.distinctes.size());
        t.push_back(std::move(terminal));
    }
    close(nul);
    return t;
}

const std::vector<TERMINAL>& Terminaux() {
    static const std::vector<TERMINAL> t = Charge_terminaux();
    return t;
}

DECODEUR_TOUCHES Decodeur(const TERMINAL& t) {
    DECODEUR_TOUCHES d;
    for (const auto& [sequence, mot] : t.touches) d.Ajoute_sequence(sequence, mot);
    return d;
}

std::vector<std::uint16_t> Decode_par_morceaux(const TERMINAL& t, const std::string& octets,
                                               const std::vector<std::size_t>& coupures) {
    DECODEUR_TOUCHES d = Decodeur(t);
    std::vector<std::uint16_t> mots;
    std::size_t debut = 0;
    for (std::size_t longueur : coupures) {
        if (debut >= octets.size()) break;
        d.Recoit(std::string_view(octets).substr(debut, longueur), mots);
        debut += longueur;
    }
    if (debut < octets.size()) d.Recoit(std::string_view(octets).substr(debut), mots);
    d.Delai_echu(mots);
    ATTENDU(!d.En_attente(), "des octets restent après le délai");
    return mots;
}

// Octets quelconques : en un bloc ou coupés, les mêmes mots ; jamais plus d'Échap que
// d'octets Échap, ni d'Entrée que de retours chariot et de séquences d'Entrée.
void Mode_brut(const TERMINAL& t, fuzz::LECTEUR& l) {
    std::vector<std::size_t> coupures;
    for (std::uint8_t n = l.Octet() % 16; n > 0; --n) coupures.push_back(l.Octet() % 8 + 1u);
    const std::string octets = l.Reste();
    const std::vector<std::uint16_t> entiers = Decode_par_morceaux(t, octets, {});
    std::vector<std::size_t> repetees;
    while (!coupures.empty() && repetees.size() < octets.size()) repetees.insert(repetees.end(), coupures.begin(), coupures.end());
    ATTENDU(Decode_par_morceaux(t, octets, repetees) == entiers, "coupé autrement, décodé autrement");
    ATTENDU(Decode_par_morceaux(t, octets, std::vector<std::size_t>(octets.size(), 1)) == entiers,
            "octet par octet, décodé autrement");
    std::size_t echaps = 0, entrees = 0;
    for (char c : octets) echaps += c == '\x1b', entrees += c == '\r' || c == '\x1b';
    std::size_t echap_vus = 0, entree_vues = 0;
    for (std::uint16_t m : entiers) echap_vus += m == pc::bios::ECHAP, entree_vues += m == pc::bios::ENTREE;
    ATTENDU(echap_vus <= echaps, "%zu Échap pour %zu octets Échap", echap_vus, echaps);
    ATTENDU(entree_vues <= entrees, "%zu Entrée de nulle part", entree_vues);
}

// Une suite de touches : séquences du terminal et lettres, chiffres, ponctuation.
void Mode_touches(const TERMINAL& t, fuzz::LECTEUR& l) {
    std::string octets;
    std::vector<std::uint16_t> attendus;
    std::vector<std::size_t> coupures;
    while (!l.Fini()) {
        std::uint8_t choix = l.Octet();
        if (choix & 0x80) {
            const auto& [sequence, mot] = t.distinctes[(choix & 0x7F) % t.distinctes.size()];
            octets += sequence;
            attendus.push_back(mot);
        } else {
            // Imprimables ASCII : la touche du caractère.
            char c = static_cast<char>(' ' + choix % 95);
            octets += c;
            attendus.push_back(pc::bios::Caractere(static_cast<std::uint8_t>(c)));
        }
        coupures.push_back(l.Octet() % 5 + 1u);
    }
    ATTENDU(Decode_par_morceaux(t, octets, {}) == attendus, "touches mal rendues en un bloc");
    ATTENDU(Decode_par_morceaux(t, octets, coupures) == attendus, "touches mal rendues en morceaux");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    fuzz::LECTEUR l(donnees, taille);
    const TERMINAL& t = Terminaux()[l.Octet() % Terminaux().size()];
    if (l.Octet() & 1)
        Mode_touches(t, l);
    else
        Mode_brut(t, l);
    return 0;
}
