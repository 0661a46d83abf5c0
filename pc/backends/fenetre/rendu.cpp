/*
 * Fills ARGB buffers supplied by the caller, from colour indices or from text cells. For text,
 * Dessine_texte goes down the rows, Dessine_ligne_texte works out the colours, blinking and cursor
 * of each cell, and Dessine_case writes its pixels, stepping LARGEUR_TEXTE pixels from one line to
 * the next.
 */
#include "pc/backends/fenetre/rendu.h"

#include <algorithm>

#include "pc/graphique/palette.h"

namespace pc::fenetre {

// Les couleurs de la machine, opaques (alpha 0xFF de l'ARGB8888).
const std::array<std::uint32_t, 16> PALETTE_VGA = [] {
    std::array<std::uint32_t, 16> argb{};
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | pc::PALETTE_VGA[i];
    return argb;
}();

void Convertit_indexe(const std::uint8_t* indices, std::size_t nombre, std::uint32_t* argb) {
    for (std::size_t i = 0; i < nombre; ++i) argb[i] = PALETTE_VGA[indices[i] & 0x0F];
}

namespace {

// Les lignes de balayage du curseur sont données pour une case de 8 : on les étire.
bool Ligne_de_curseur(const ECRAN_TEXTE& e, int ligne, int hauteur) {
    int debut = e.debut_curseur * hauteur / 8;
    int fin = (std::min<int>(e.fin_curseur, 7) + 1) * hauteur / 8;
    return ligne >= debut && ligne < fin;
}

void Dessine_case(const std::uint8_t* glyphe, int hauteur, std::uint32_t encre, std::uint32_t fond,
                  std::uint32_t* pixel, bool curseur, const ECRAN_TEXTE& e) {
    for (int y = 0; y < hauteur; ++y, pixel += LARGEUR_TEXTE) {
        // On a cursor line the whole width takes the ink colour, hiding the glyph there.
        std::uint8_t bits = curseur && Ligne_de_curseur(e, y, hauteur) ? 0xFF : glyphe[y];
        for (int x = 0; x < 8; ++x) pixel[x] = bits & (0x80 >> x) ? encre : fond;
    }
}

}  // namespace

bool Dessine_ligne_texte(const ECRAN_TEXTE& e, const POLICE& p, CLIGNOTEMENT phase, int l, std::uint32_t* argb) {
    static const std::uint8_t vide[32] = {};
    const std::uint8_t* page = e.memoire.data() + e.page_affichee * TAILLE_PAGE;
    const POSITION_CURSEUR& c = e.curseur[e.page_affichee];
    bool curseur = phase.curseur_allume && Curseur_visible(e);
    for (int col = 0; col < COLONNES; ++col) {
        std::size_t i = (static_cast<std::size_t>(l) * COLONNES + col) * 2;
        // Both the character and its attribute must lie within memory; cells already drawn stay in
        // the buffer.
        if (e.page_affichee * TAILLE_PAGE + i + 1 >= e.memoire.size()) return false;
        std::uint8_t car = page[i], attr = page[i + 1];
        // Bit 7 is the blink flag, so the background keeps only three bits: 0x9E is ink 14 on
        // background 1, blinking.
        bool eteint = (attr & 0x80) && !phase.texte_allume;
        const std::uint8_t* glyphe = eteint ? vide : p.Glyphe(car);
        Dessine_case(glyphe, p.hauteur, PALETTE_VGA[attr & 0x0F], PALETTE_VGA[(attr >> 4) & 0x07], argb + col * 8,
                     curseur && c.ligne == l && c.colonne == col, e);
    }
    return true;
}

void Dessine_texte(const ECRAN_TEXTE& e, const POLICE& p, CLIGNOTEMENT phase, std::uint32_t* argb) {
    for (int l = 0; l < std::min<int>(e.lignes, LIGNES_AFFICHEES); ++l)
        if (!Dessine_ligne_texte(e, p, phase, l, argb + (l * p.hauteur) * LARGEUR_TEXTE)) return;
}

}  // namespace pc::fenetre
