#include "pc/backends/web/police_web.h"

#include "pc/graphique/police_8x8.h"

namespace pc::web {

// En attendant la police 8x16 du projet : chaque ligne de la 8x8 doublée.
fenetre::POLICE Police_ecran() {
    fenetre::POLICE p;
    p.hauteur = 16;
    p.lignes.resize(256 * 16);
    for (int c = 0; c < 256; ++c) {
        const auto& g = Glyphe_8x8(static_cast<std::uint8_t>(c));
        for (int y = 0; y < 16; ++y) p.lignes[c * 16 + y] = g[y / 2];
        p.present[c] = true;
    }
    return p;
}

}  // namespace pc::web
