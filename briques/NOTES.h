// Le joueur de mélodies : fichier de notes, haut-parleur par la minuterie, attente en tops.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace briques {

struct NOTE_NOMMEE {
    char nom[6];
    std::uint16_t valeur;  // Hz
};

struct DUREE_NOMMEE {
    char nom[5];
    float valeur;  // secondes
};

namespace detail {

// Neuf octaves de douze demi-tons (tempérament égal, LA4 = 440 Hz), puis le silence.
constexpr char DEMI_TONS[12][5] = {"DO", "DOd", "RE", "REd", "MI", "FA", "FAd", "SOL", "SOLd", "LA", "LAd", "SI"};
constexpr std::uint16_t FREQUENCES[9][12] = {
    {16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 29, 31},
    {33, 35, 37, 39, 41, 44, 46, 49, 52, 55, 58, 62},
    {65, 69, 73, 78, 82, 87, 92, 98, 104, 110, 117, 123},
    {131, 139, 147, 156, 165, 175, 185, 196, 208, 220, 233, 247},
    {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494},
    {523, 554, 587, 622, 659, 698, 740, 784, 831, 880, 932, 988},
    {1047, 1109, 1175, 1245, 1319, 1397, 1480, 1568, 1661, 1760, 1865, 1976},
    {2093, 2217, 2349, 2489, 2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951},
    {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902},
};

constexpr std::array<NOTE_NOMMEE, 109> Table_notes() {
    std::array<NOTE_NOMMEE, 109> t{};
    for (int o = 0; o < 9; ++o)
        for (int d = 0; d < 12; ++d) {
            NOTE_NOMMEE& n = t[o * 12 + d];
            int i = 0;
            for (; DEMI_TONS[d][i]; ++i) n.nom[i] = DEMI_TONS[d][i];
            n.nom[i] = static_cast<char>('0' + o);
            n.valeur = FREQUENCES[o][d];
        }
    t[108] = {"SIL", 30000};  // au-delà de l'oreille
    return t;
}

}  // namespace detail

inline constexpr std::array<NOTE_NOMMEE, 109> NOTE = detail::Table_notes();

// Les valeurs simples (ronde à quadruple croche), pointées, puis de triolet.
inline constexpr std::array<DUREE_NOMMEE, 21> DUREE = {{
    {"RO", 2.0f}, {"BL", 1.0f}, {"NR", 0.5f}, {"CR", 0.25f}, {"DC", 0.125f}, {"TC", 0.0625f}, {"QC", 0.03125f},
    {"ROp", 3.0f}, {"BLp", 1.5f}, {"NRp", 0.75f}, {"CRp", 0.375f}, {"DCp", 0.1875f}, {"TCp", 0.09375f},
    {"QCp", 0.046875f},
    {"TrRO", 1.333333f}, {"TrBL", 0.666667f}, {"TrNR", 0.333333f}, {"TrCR", 0.166667f}, {"TrDC", 0.083333f},
    {"TrTC", 0.041667f}, {"TrQC", 0.020833f},
}};

// État d'une attente en cours : mot haut des tops au départ, minuit passé depuis.
extern std::int16_t HEUREDEBUT;
extern std::int16_t MINUIT;
// DELAI s'est arrêté avant la fin sur une touche (laissée au tampon).
extern bool ATTENTE_INTERROMPUE;

// Joue le fichier de mélodie (dossier courant, sinon les données installées du jeu).
void MUSIQUE(std::string_view fichier);
void JOUE(std::uint16_t freq, float duree);
void INITPIT(std::uint16_t freq);
void DELAI(float d);
std::int32_t HORLOGE();

// Tops d'horloge attendus pour une durée en secondes.
std::int32_t Tops_de_duree(float d);

}  // namespace briques
