/*
 * Draws a string left to right, 8 pixels per byte, leaving unlit points untouched; a newline gets
 * no special handling.
 */
#include "pc/graphique/police_8x8.h"
#include "pc/graphique/trace.h"

namespace pc::trace {

int Texte(std::uint8_t* pixels, int x, int y, const char* texte, std::uint8_t couleur) {
    int parcourus = 0;
    for (; *texte; ++texte, x += 8) {
        const auto& glyphe = Glyphe_8x8(static_cast<std::uint8_t>(*texte));
        for (int l = 0; l < 8; ++l)
            for (int c = 0; c < 8; ++c)
                if (glyphe[l] & (0x80 >> c)) Allume(pixels, x + c, y + l, couleur);
        // Counts the whole cell, unlit and clipped pixels included: "AB" returns 128.
        parcourus += 64;
    }
    return parcourus;
}

}  // namespace pc::trace
