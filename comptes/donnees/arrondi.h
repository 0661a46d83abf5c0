// Arrondis exacts sans libm : un programme texte qui ne la charge pas garde sa mémoire
// à celle d'un programme C ncurses (libm coûte 0,4 Mo résident au lancement).
#pragma once
#include <climits>
#include <cmath>
#include <cstdint>

namespace comptes {

// Comme std::llround : la moitié s'éloigne de zéro ; hors de portée, la borne.
inline long long Arrondi_entier(double x) {
    if (!(std::fabs(x) < 0x1p62)) return x > 0 ? LLONG_MAX : LLONG_MIN;
    const long long t = static_cast<long long>(x);  // vers zéro
    const double reste = x - static_cast<double>(t);  // exact : moins d'une unité
    return t + (reste >= 0.5) - (reste <= -0.5);
}

// Comme std::nearbyint d'un entier positif de 2^52 au plus, sous l'arrondi par défaut :
// les n bits bas tombent, la moitié va au pair.
inline std::uint64_t Sans_bits_bas(std::uint64_t u, int n) {
    const std::uint64_t moitie = std::uint64_t{1} << (n - 1), reste = u & ((moitie << 1) - 1);
    std::uint64_t q = u >> n;
    if (reste > moitie || (reste == moitie && (q & 1))) ++q;
    return q;
}

}  // namespace comptes
