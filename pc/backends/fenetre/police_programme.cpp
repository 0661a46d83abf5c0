// La police dessinée pour le projet, sans fichier à lire (ni zlib) : la fenêtre et le navigateur.
#include <algorithm>

#include "pc/backends/fenetre/police_psf.h"
#include "pc/texte/police_8x16.h"
#include "pc/texte/police_8x8.h"

namespace pc::fenetre {

POLICE Police_du_programme(int hauteur) {
    POLICE p;
    p.hauteur = hauteur;
    p.lignes.resize(256 * static_cast<std::size_t>(hauteur));
    for (int c = 0; c < 256; ++c) {
        const auto o = static_cast<std::uint8_t>(c);
        const std::uint8_t* g = hauteur == 8 ? Glyphe_8x8(o).data() : Glyphe_8x16(o);
        std::copy_n(g, hauteur, p.lignes.begin() + c * hauteur);
    }
    p.present.fill(true);
    return p;
}

}  // namespace pc::fenetre
