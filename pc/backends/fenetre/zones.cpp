/*
 * Finds what differs between two frames and paints those parts, enlarged, on a 32-bit surface.
 * Zones_changees compares the frames row by row and returns rectangles in image pixels; Cadre
 * picks the scale and margins; Agrandit turns one rectangle into surface coordinates and returns
 * the part it really painted; Remplit_autour fills what lies outside a given rectangle. No state
 * is kept between calls, so the caller holds the previous frame and the surface.
 */
#include "pc/backends/fenetre/zones.h"

#include <algorithm>
#include <cstring>

#include "pc/backends/fenetre/rendu.h"

namespace pc::fenetre {

std::vector<ZONE> Zones_changees(const std::uint8_t* ancien, const std::uint8_t* nouveau, int largeur, int hauteur,
                                 int octets_pixel, const std::vector<bool>& a_voir) {
    std::vector<ZONE> zones;
    const std::size_t octets_ligne = static_cast<std::size_t>(largeur) * octets_pixel;
    for (int y = 0; y < hauteur; ++y) {
        // A non-empty a_voir is indexed by row, so it needs at least hauteur entries.
        if (!a_voir.empty() && !a_voir[y]) continue;
        const std::uint8_t* a = ancien + y * octets_ligne;
        const std::uint8_t* n = nouveau + y * octets_ligne;
        if (std::memcmp(a, n, octets_ligne) == 0) continue;
        // The memcmp above proved that some byte differs, so both scans stop inside the row
        // without a bounds test.
        std::size_t debut = 0, fin = octets_ligne;
        while (a[debut] == n[debut]) ++debut;
        while (a[fin - 1] == n[fin - 1]) --fin;
        // Byte bounds widen to whole pixels: at 4 bytes per pixel, differences in bytes 5 to 9
        // give x0 = 1 and x1 = 3, the end being exclusive.
        int x0 = static_cast<int>(debut) / octets_pixel;
        int x1 = static_cast<int>(fin - 1) / octets_pixel + 1;
        ZONE* derniere = zones.empty() ? nullptr : &zones.back();
        // Rows come from top to bottom, so only the last rectangle can touch this one. Columns 2
        // to 4 on row 3, then 4 to 8 on row 4, merge into {2, 3, 7, 2}.
        if (derniere && derniere->y + derniere->hauteur == y) {
            int gauche = std::min(derniere->x, x0), droite = std::max(derniere->x + derniere->largeur, x1);
            *derniere = {gauche, derniere->y, droite - gauche, derniere->hauteur + 1};
        } else {
            zones.push_back({x0, y, x1 - x0, 1});
        }
    }
    return zones;
}

CADRAGE Cadre(int largeur_fenetre, int hauteur_fenetre, int largeur_image, int hauteur_image) {
    // A 1300x1000 window and a 640x480 image give k = 2 and margins of 10 and 20. The image sizes
    // must not be zero, since both are divisors.
    int k = std::max(1, std::min(largeur_fenetre / largeur_image, hauteur_fenetre / hauteur_image));
    return {k, std::max(0, (largeur_fenetre - largeur_image * k) / 2), std::max(0, (hauteur_fenetre - hauteur_image * k) / 2)};
}

namespace {

std::uint32_t Couleur(std::uint32_t argb) { return argb; }
std::uint32_t Couleur(std::uint8_t indice) { return PALETTE_VGA[indice & 0x0F]; }

// Une rangée de la source, chaque pixel k fois, sur n pixels de la cible : une boucle par
// pixel de la source plutôt qu'une division par pixel de la cible.
template <class PIXEL>
void Agrandit_ligne(const PIXEL* source, int k, std::uint32_t* cible, int n) {
    if constexpr (sizeof(PIXEL) == 4) {
        if (k == 1) {
            std::memcpy(cible, source, static_cast<std::size_t>(n) * 4);
            return;
        }
    }
    if (k == 1) {
        for (int x = 0; x < n; ++x) cible[x] = Couleur(source[x]);
        return;
    }
    // With n = 7 and k = 3, two source pixels are drawn whole and the third fills the one column
    // left. When n is a multiple of k, source[entiers] is not read, as it may lie beyond the row.
    const int entiers = n / k;
    for (int i = 0; i < entiers; ++i, cible += k) std::fill_n(cible, k, Couleur(source[i]));
    if (n > entiers * k) std::fill_n(cible, n - entiers * k, Couleur(source[entiers]));
}

template <class PIXEL>
ZONE Agrandit_de(const PIXEL* image, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    const int k = c.echelle;
    const int x0 = c.x + zone.x * k, y0 = c.y + zone.y * k;
    // Only the right and bottom edges are clipped; the left and top rely on offsets that are not
    // negative, which is what Cadre returns.
    const int x1 = std::min(cible.largeur, x0 + zone.largeur * k), y1 = std::min(cible.hauteur, y0 + zone.hauteur * k);
    if (x0 >= x1 || y0 >= y1) return {};
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* ligne = cible.pixels + static_cast<std::size_t>(y) * cible.pas;
        // Les k lignes d'une rangée sont pareilles : la première se recopie.
        if ((y - y0) % k != 0) {
            std::memcpy(ligne + x0, ligne - cible.pas + x0, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        const PIXEL* source = image + static_cast<std::size_t>(zone.y + (y - y0) / k) * largeur_image + zone.x;
        Agrandit_ligne(source, k, ligne + x0, x1 - x0);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ZONE Agrandit(const std::uint32_t* image, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    return Agrandit_de(image, largeur_image, zone, c, cible);
}

void Remplit_autour(const CIBLE& c, const ZONE& dedans, std::uint32_t couleur) {
    const bool vide = dedans.largeur <= 0 || dedans.hauteur <= 0;
    // An empty rectangle puts both bounds at the bottom, so each row passes the y < y0 test and is
    // filled whole.
    const int y0 = vide ? c.hauteur : std::clamp(dedans.y, 0, c.hauteur);
    const int y1 = vide ? c.hauteur : std::clamp(dedans.y + dedans.hauteur, y0, c.hauteur);
    const int x0 = std::clamp(dedans.x, 0, c.largeur), x1 = std::clamp(dedans.x + dedans.largeur, x0, c.largeur);
    for (int y = 0; y < c.hauteur; ++y) {
        std::uint32_t* ligne = c.pixels + static_cast<std::size_t>(y) * c.pas;
        if (y < y0 || y >= y1) {
            std::fill_n(ligne, c.largeur, couleur);
            continue;
        }
        std::fill(ligne, ligne + x0, couleur);
        std::fill(ligne + x1, ligne + c.largeur, couleur);
    }
}

ZONE Agrandit(const std::uint8_t* indices, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    return Agrandit_de(indices, largeur_image, zone, c, cible);
}

}  // namespace pc::fenetre
