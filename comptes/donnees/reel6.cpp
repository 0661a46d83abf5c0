#include "comptes/donnees/reel6.h"

#include <cmath>
#include <cstdio>

namespace comptes {
namespace {

constexpr int BIAIS = 129;
constexpr int BITS_FRACTION = 39;
constexpr std::uint64_t UN = std::uint64_t{1} << BITS_FRACTION;  // le 1 implicite

REEL6 Assemble(bool negatif, int exposant, std::uint64_t fraction) {
    REEL6 r;
    r.octets[0] = static_cast<std::uint8_t>(exposant);
    for (int k = 1; k <= 5; ++k) r.octets[k] = static_cast<std::uint8_t>(fraction >> (8 * (k - 1)));
    if (negatif) r.octets[5] |= 0x80;
    return r;
}

}  // namespace

double Decode_reel6(const REEL6& r) {
    const auto& o = r.octets;
    if (o[0] == 0) return 0.0;
    std::uint64_t fraction = o[5] & 0x7Fu;
    for (int k = 4; k >= 1; --k) fraction = fraction << 8 | o[k];
    const double valeur = std::ldexp(static_cast<double>(UN + fraction), o[0] - BIAIS - BITS_FRACTION);
    return (o[5] & 0x80) ? -valeur : valeur;
}

REEL6 Code_reel6(double valeur) {
    if (valeur == 0.0 || std::isnan(valeur)) return {};
    const bool negatif = valeur < 0;
    int exposant2;
    const double m = std::frexp(std::fabs(valeur), &exposant2);  // valeur = m·2^exposant2, m dans [0,5 ; 1[
    auto mantisse = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(m, BITS_FRACTION + 1)));
    int exposant = exposant2 - 1 + BIAIS;
    if (mantisse == 2 * UN) {  // l'arrondi a passé la puissance de deux suivante
        mantisse = UN;
        ++exposant;
    }
    if (exposant <= 0) return {};
    if (exposant > 255) return Assemble(negatif, 255, UN - 1);
    return Assemble(negatif, exposant, mantisse - UN);
}

ecran::TEXTE Texte_montant(double valeur) {
    // Un reste négatif trop petit pour une décimale ne s'affiche pas « -0.00 ».
    if (std::fabs(valeur) < 0.005) valeur = 0.0;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%9.2f", valeur);
    return tampon;
}

}  // namespace comptes
