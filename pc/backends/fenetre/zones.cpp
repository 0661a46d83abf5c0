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
        if (!a_voir.empty() && !a_voir[y]) continue;
        const std::uint8_t* a = ancien + y * octets_ligne;
        const std::uint8_t* n = nouveau + y * octets_ligne;
        if (std::memcmp(a, n, octets_ligne) == 0) continue;
        std::size_t debut = 0, fin = octets_ligne;
        while (a[debut] == n[debut]) ++debut;
        while (a[fin - 1] == n[fin - 1]) --fin;
        int x0 = static_cast<int>(debut) / octets_pixel;
        int x1 = static_cast<int>(fin - 1) / octets_pixel + 1;
        ZONE* derniere = zones.empty() ? nullptr : &zones.back();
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
    int k = std::max(1, std::min(largeur_fenetre / largeur_image, hauteur_fenetre / hauteur_image));
    return {k, std::max(0, (largeur_fenetre - largeur_image * k) / 2), std::max(0, (hauteur_fenetre - hauteur_image * k) / 2)};
}

namespace {

std::uint32_t Couleur(std::uint32_t argb) { return argb; }
std::uint32_t Couleur(std::uint8_t indice) { return PALETTE_VGA[indice & 0x0F]; }

template <class PIXEL>
ZONE Agrandit_de(const PIXEL* image, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    const int k = c.echelle;
    const int x0 = c.x + zone.x * k, y0 = c.y + zone.y * k;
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
        if constexpr (sizeof(PIXEL) == 4) {
            if (k == 1) {
                std::memcpy(ligne + x0, source, static_cast<std::size_t>(x1 - x0) * 4);
                continue;
            }
        }
        for (int x = x0; x < x1; ++x) ligne[x] = Couleur(source[(x - x0) / k]);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ZONE Agrandit(const std::uint32_t* image, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    return Agrandit_de(image, largeur_image, zone, c, cible);
}

ZONE Agrandit(const std::uint8_t* indices, int largeur_image, const ZONE& zone, const CADRAGE& c, const CIBLE& cible) {
    return Agrandit_de(indices, largeur_image, zone, c, cible);
}

}  // namespace pc::fenetre
