// Programme d'essai du pilote fenêtre seul : une mire texte, une mire graphique, le son,
// et chaque touche reçue écrite sur la sortie standard (mot BIOS et octet d'état).
#include <cstdio>
#include <string>
#include <vector>

#include "pc/backends/fenetre/fenetre.h"
#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/fermeture.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace {

void Case(int colonne, int ligne, std::uint8_t c, std::uint8_t attribut) {
    std::uint8_t* m = pc::Memoire_video() + (ligne * pc::COLONNES + colonne) * 2;
    m[0] = c;
    m[1] = attribut;
}

// Des glyphes que toute police page 437 dessine pareil : █ ▄ ▌, aux deux coins.
void Mire_texte(bool police_8_points) {
    pc::Mode_texte_couleur(police_8_points);
    pc::Bios_forme_curseur(0x20, 0);  // caché : pas de clignotement dans les captures
    Case(0, 0, 0xDB, 0x1E);
    Case(1, 0, 0xDC, 0x1E);
    Case(2, 0, 0xDD, 0x1E);
    Case(79, pc::Ecran().lignes - 1, 0xDB, 0x4F);
    pc::Va_xy(5, 3);
    pc::Ecrit_console(pc::Cp437("Essai du pilote fenêtre"));
}

// 16 bandes de couleur en haut ; en bas, un damier d'un pixel puis du rouge.
void Mire_graphique(std::vector<std::uint8_t>& p) {
    p.assign(640 * 480, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            p[y * 640 + x] = static_cast<std::uint8_t>(y < 240 ? x / 40 : x < 320 ? ((x + y) & 1) * 15 : 4);
    pc::Backend().Ouvre_graphique();
    pc::Backend().Presente_graphique(p.data());
}

void Son() {
    pc::Backend().Haut_parleur(440);
    pc::Attend_ms(400);
    pc::Backend().Haut_parleur(880);
    pc::Attend_ms(400);
    pc::Backend().Haut_parleur(0);
    pc::Ecrit_sortie_standard("SON FINI\n");
}

void Dit(std::uint16_t mot) {
    char ligne[32];
    std::snprintf(ligne, sizeof ligne, "%04X %02X\n", mot, pc::Etat_clavier_bios());
    pc::Ecrit_sortie_standard(ligne);
}

}  // namespace

int main() {
    std::string erreur;
    std::unique_ptr<pc::fenetre::FENETRE> f = pc::fenetre::FENETRE::Cree("essai_fenetre", true, erreur);
    if (!f) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return 1;
    }
    pc::Installe_backend(f.get());
    pc::Fermeture_par_touches({pc::bios::ECHAP}, 9);
    std::vector<std::uint8_t> pixels;
    Mire_texte(false);
    pc::Ecrit_sortie_standard("PRET\n");
    for (;;) {
        std::uint16_t mot = pc::Bios_lit_clavier();
        Dit(mot);
        if (mot == pc::bios::ECHAP) break;
        switch (mot & 0xFF) {
            case 'g': Mire_graphique(pixels); break;
            case 't': pc::Backend().Ferme_graphique(); Mire_texte(false); break;
            case '8': Mire_texte(true); break;
            case 's': Son(); break;
            default: break;
        }
        pc::Ecrit_sortie_standard("OK\n");
    }
    pc::Ecrit_sortie_standard("FIN\n");
    pc::Termine(5);
}
