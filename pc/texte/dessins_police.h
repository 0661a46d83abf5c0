// Ce que les polices du projet partagent, pour toute hauteur de case : la lecture de leurs
// dessins, la liste des lettres accentuées composées, les filets et les blocs calculés.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace pc::dessins {

template <int H>
using GLYPHE = std::array<std::uint8_t, H>;
template <int H>
using TABLE = std::array<GLYPHE<H>, 256>;

constexpr int Hex(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Bandes d'au plus huit codes consécutifs : « @ » et le code du premier (en hexadécimal),
// le reste de la ligne nomme les caractères, puis H lignes où '#' est allumé et '.' éteint,
// bit de poids fort à gauche. Rend le nombre de glyphes lus, ou -1 si une ligne n'a pas la
// même largeur que la première de sa bande.
template <int H>
constexpr int Lit_dessins(std::string_view dessins, TABLE<H>& table) {
    int glyphes = 0;
    std::size_t i = 0;
    auto fin_de_ligne = [&] {
        while (i < dessins.size() && dessins[i] != '\n') ++i;
        ++i;
    };
    while (i < dessins.size()) {
        if (dessins[i] != '@') {
            ++i;
            continue;
        }
        int premier = Hex(dessins[i + 1]) * 16 + Hex(dessins[i + 2]);
        fin_de_ligne();
        int largeur = -1;
        for (int ligne = 0; ligne < H; ++ligne) {
            int n = 0;
            for (; i < dessins.size() && dessins[i] != '\n'; ++i) {
                if (dessins[i] != '#' && dessins[i] != '.') continue;
                if (dessins[i] == '#') table[premier + n / 8][ligne] |= 0x80 >> (n % 8);
                ++n;
            }
            ++i;
            if (largeur >= 0 && n != largeur) return -1;
            largeur = n;
        }
        glyphes += largeur / 8;
    }
    return glyphes;
}

// Les lettres accentuées de la page 437 : une lettre de base et son accent.
enum ACCENT { AIGU, GRAVE, CIRCONFLEXE, TREMA, ROND, TILDE, CEDILLE };
struct COMPOSE {
    std::uint8_t code;
    char base;
    ACCENT accent;
};
constexpr COMPOSE COMPOSES[] = {
    {0x80, 'C', CEDILLE},     {0x81, 'u', TREMA},       {0x82, 'e', AIGU},  {0x83, 'a', CIRCONFLEXE},
    {0x84, 'a', TREMA},       {0x85, 'a', GRAVE},       {0x86, 'a', ROND},  {0x87, 'c', CEDILLE},
    {0x88, 'e', CIRCONFLEXE}, {0x89, 'e', TREMA},       {0x8A, 'e', GRAVE}, {0x8B, 'i', TREMA},
    {0x8C, 'i', CIRCONFLEXE}, {0x8D, 'i', GRAVE},       {0x8E, 'A', TREMA}, {0x8F, 'A', ROND},
    {0x90, 'E', AIGU},        {0x93, 'o', CIRCONFLEXE}, {0x94, 'o', TREMA}, {0x95, 'o', GRAVE},
    {0x96, 'u', CIRCONFLEXE}, {0x97, 'u', GRAVE},       {0x98, 'y', TREMA}, {0x99, 'O', TREMA},
    {0x9A, 'U', TREMA},       {0xA0, 'a', AIGU},        {0xA1, 'i', AIGU},  {0xA2, 'o', AIGU},
    {0xA3, 'u', AIGU},        {0xA4, 'n', TILDE},       {0xA5, 'N', TILDE},
};
constexpr bool Majuscule(char c) { return c >= 'A' && c <= 'Z'; }

// Filets : pour chaque caractère B3h..DAh, les branches haut, bas, gauche, droite
// (0 aucune, 1 simple, 2 double).
constexpr char FILETS[][5] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020", "2010", "1020",
    "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102", "2201", "2002", "0202", "2022",
    "0222", "2202", "0022", "2222", "1022", "2011", "0122", "0211", "2001", "1002", "0102", "0201",
    "2211", "1122", "1010", "0101"};

// Un filet simple passe par la colonne 3 ou la ligne milieu, un double de part et d'autre ;
// chaque branche va du bord de la case jusqu'au croisement, qu'elle déborde d'un point
// quand elle est double, pour que les coins se ferment.
template <int H>
constexpr void Branche(GLYPHE<H>& g, char sorte, bool verticale, bool debut, int milieu) {
    if (sorte == '0') return;
    const int axe = verticale ? 3 : milieu, centre = verticale ? milieu : 3, bord = verticale ? H - 1 : 7;
    const bool double_ = sorte == '2';
    int traits[2] = {axe, axe};
    if (double_) traits[0] = axe - 1, traits[1] = axe + 1;
    int de = debut ? 0 : centre - double_, a = debut ? centre + double_ : bord;
    for (int t : traits)
        for (int i = de; i <= a; ++i) {
            if (verticale) g[i] |= 0x80 >> t;
            else g[t] |= 0x80 >> i;
        }
}

// Trames, blocs et filets (B0h..DFh), calculés pour qu'ils se joignent d'une case à l'autre.
template <int H>
constexpr void Ajoute_blocs(TABLE<H>& t, int milieu) {
    for (int i = 0; i < H; ++i) {
        bool paire = i % 2 == 0;
        t[0xB0][i] = paire ? 0x22 : 0x88;
        t[0xB1][i] = paire ? 0x55 : 0xAA;
        t[0xB2][i] = paire ? 0xDD : 0x77;
        t[0xDB][i] = 0xFF;
        t[0xDC][i] = i >= H / 2 ? 0xFF : 0;
        t[0xDD][i] = 0xF0;
        t[0xDE][i] = 0x0F;
        t[0xDF][i] = i < H / 2 ? 0xFF : 0;
    }
    for (int i = 0; i < 40; ++i) {
        GLYPHE<H>& g = t[0xB3 + i];
        Branche<H>(g, FILETS[i][0], true, true, milieu);
        Branche<H>(g, FILETS[i][1], true, false, milieu);
        Branche<H>(g, FILETS[i][2], false, true, milieu);
        Branche<H>(g, FILETS[i][3], false, false, milieu);
    }
}

}  // namespace pc::dessins
