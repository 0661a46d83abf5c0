// La page affichée relue par la page (ses essais, un lecteur d'écran) : 25 lignes de
// texte en UTF-8, puis 25 lignes d'attributs en hexadécimal, comme le pilote simulé les relit.
#include <emscripten/emscripten.h>

#include <string>

#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* pc_web_page() {
    static std::string texte;
    const pc::ECRAN_TEXTE& e = pc::Ecran();
    const std::uint8_t* page = e.memoire.data() + e.page_affichee * pc::TAILLE_PAGE;
    std::string caracteres, attributs;
    static const char HEX[] = "0123456789abcdef";
    for (int l = 0; l < pc::LIGNES_AFFICHEES; ++l) {
        for (int c = 0; c < pc::COLONNES; ++c) {
            const std::uint8_t* cas = page + (l * pc::COLONNES + c) * 2;
            pc::Ajoute_utf8(caracteres, pc::Cp437_vers_unicode(cas[0]));
            attributs += HEX[cas[1] >> 4];
            attributs += HEX[cas[1] & 15];
        }
        caracteres += '\n';
        attributs += '\n';
    }
    texte = caracteres + attributs;
    return texte.c_str();
}
