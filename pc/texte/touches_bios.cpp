/*
 * Turns a typed character into a BIOS keyboard word, finding letter scan codes by position in the
 * AZERTY rows.
 */
#include "pc/texte/touches_bios.h"

#include <cstring>

namespace pc::bios {
namespace {

// Rangées de lettres d'un clavier AZERTY et code de balayage de leur première touche.
struct RANGEE {
    const char* lettres;
    std::uint8_t premier;
};
constexpr RANGEE RANGEES[] = {{"azertyuiop", 0x10}, {"qsdfghjklm", 0x1E}, {"wxcvbn", 0x2C}};

}  // namespace

std::uint8_t Balayage_lettre_azerty(char lettre) {
    if (lettre >= 'A' && lettre <= 'Z') lettre = static_cast<char>(lettre - 'A' + 'a');
    for (const RANGEE& r : RANGEES) {
        const char* trouve = std::strchr(r.lettres, lettre);
        // strchr also matches the terminating null, hence the test on 0; 's' gives 0x1E + 1 =
        // 0x1F.
        if (lettre != 0 && trouve) return static_cast<std::uint8_t>(r.premier + (trouve - r.lettres));
    }
    return 0;
}

std::uint16_t Caractere(std::uint8_t c) {
    switch (c) {
        case 27: return ECHAP;
        case 13: return ENTREE;
        case 8: return RETOUR_ARRIERE;
        case 9: return TAB;
        case ' ': return ESPACE;
        default: break;
    }
    // Control codes left over by the switch: 3 maps to 'c', third in its row, giving 0x2E03.
    if (c >= 1 && c <= 26) return Mot(Balayage_lettre_azerty(static_cast<char>('a' + c - 1)), c);
    if (c >= '1' && c <= '9') return Mot(static_cast<std::uint8_t>(c - '1' + 2), c);
    if (c == '0') return Mot(0x0B, c);
    // Punctuation is in no row, so its scan code is 0.
    if (c < 0x80) return Mot(Balayage_lettre_azerty(static_cast<char>(c)), c);
    return Mot(0, c);
}

}  // namespace pc::bios
