/*
 * Keeps beside the pixel buffer a list of drawn texts and a screen-sized plane of tints, both in
 * one shared state. The drawing side fills them through Texte and Segment, and Oublie empties them
 * when the screen is wiped. Painting over a text sends no notice here: Textes_poses finds out on
 * reading, by comparing glyphs with pixels.
 */
#include "pc/graphique/annotations.h"

#include <algorithm>

#include "pc/graphique/police_8x8.h"

namespace pc {
namespace {

constexpr std::size_t TEXTES_GARDES = 256;

struct ETAT_ANNOTATIONS {
    std::uint8_t teinte = 0;
    std::vector<std::uint8_t> teintes;  // vide tant qu'aucune teinte n'a servi
    std::vector<TEXTE_POSE> textes;
};

ETAT_ANNOTATIONS& Etat() {
    static ETAT_ANNOTATIONS e;
    return e;
}

// Only lit glyph points inside the screen are compared, so a changed background does not matter
// and a text wholly off screen counts as intact.
bool Intact(const TEXTE_POSE& t, const std::uint8_t* pixels) {
    for (std::size_t i = 0; i < t.texte.size(); ++i) {
        const auto& glyphe = Glyphe_8x8(static_cast<std::uint8_t>(t.texte[i]));
        for (int l = 0; l < 8; ++l)
            for (int k = 0; k < 8; ++k) {
                const int x = t.x + 8 * static_cast<int>(i) + k, y = t.y + l;
                if (!(glyphe[l] & (0x80 >> k)) || !trace::Dans_ecran(x, y)) continue;
                if (pixels[y * LARGEUR_GRAPHIQUE + x] != t.couleur) return false;
            }
    }
    return true;
}

}  // namespace

void Teinte_en_caracteres(int couleur) { Etat().teinte = static_cast<std::uint8_t>(couleur & 0x0F); }

const std::uint8_t* Teintes_graphiques() { return Etat().teintes.empty() ? nullptr : Etat().teintes.data(); }

std::vector<TEXTE_POSE> Textes_poses() {
    std::vector<TEXTE_POSE> intacts;
    for (const TEXTE_POSE& t : Etat().textes)
        if (Intact(t, Pixels_graphiques())) intacts.push_back(t);
    return intacts;
}

namespace annotations {

void Oublie() {
    ETAT_ANNOTATIONS& e = Etat();
    e.teinte = 0;
    e.teintes.clear();
    e.textes.clear();
}

void Texte(int x, int y, std::uint8_t couleur, const char* texte) {
    ETAT_ANNOTATIONS& e = Etat();
    std::string t(texte);
    // Les blancs de tête et de queue ne se voient pas : seul ce qui s'écrit compte.
    const std::size_t debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return;
    t = t.substr(debut, t.find_last_not_of(' ') - debut + 1);
    // Un jeu qui réécrit son score sans fin ne fait pas grandir la liste : les textes
    // effacés depuis s'en vont.
    if (e.textes.size() >= TEXTES_GARDES) e.textes = Textes_poses();
    // All 256 are still intact: the oldest gives way.
    if (e.textes.size() >= TEXTES_GARDES) e.textes.erase(e.textes.begin());
    // Each leading space dropped moves x by 8: two spaces then "AB" at x = 16 are kept as "AB" at
    // 32.
    e.textes.push_back({x + 8 * static_cast<int>(debut), y, couleur, e.teinte ? e.teinte : couleur, t});
}

void Segment(int x0, int y0, int x1, int y1, trace::TRAIT trait, bool sauf_premier) {
    ETAT_ANNOTATIONS& e = Etat();
    if (!e.teinte && e.teintes.empty()) return;
    if (e.teintes.empty()) e.teintes.assign(LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE, 0);
    // Once the plane exists, an untinted segment is traced too, with 0, and so clears the tints it
    // crosses.
    trait.couleur = e.teinte;
    trace::Segment(e.teintes.data(), x0, y0, x1, y1, trait, sauf_premier);
}

}  // namespace annotations
}  // namespace pc
