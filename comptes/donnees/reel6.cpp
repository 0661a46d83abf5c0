#include "comptes/donnees/reel6.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "comptes/donnees/arrondi.h"

namespace comptes {
namespace {

constexpr int BIAIS = 129;
constexpr int BITS_FRACTION = 39;
constexpr std::uint64_t UN = std::uint64_t{1} << BITS_FRACTION;  // le 1 implicite
// Le double de l'hôte (IEEE 754) : 52 bits de fraction, exposant biaisé de 1023. Ses bits se
// lisent et s'écrivent directement, sans ldexp ni frexp (libm, que ce programme ne charge pas).
constexpr int BITS_DOUBLE = 52, BIAIS_DOUBLE = 1023;
constexpr std::uint64_t FRACTION_DOUBLE = (std::uint64_t{1} << BITS_DOUBLE) - 1;

REEL6 Assemble(bool negatif, int exposant, std::uint64_t fraction) {
    REEL6 r;
    r.octets[0] = static_cast<std::uint8_t>(exposant);
    for (int k = 1; k <= 5; ++k) r.octets[k] = static_cast<std::uint8_t>(fraction >> (8 * (k - 1)));
    if (negatif) r.octets[5] |= 0x80;
    return r;
}

// memcpy plutôt que std::bit_cast, que la bibliothèque du navigateur n'a pas encore.
template <typename VERS, typename DE>
VERS Bits_de(const DE& de) {
    static_assert(sizeof(VERS) == sizeof(DE));
    VERS vers;
    std::memcpy(&vers, &de, sizeof vers);
    return vers;
}

}  // namespace

double Decode_reel6(const REEL6& r) {
    const auto& o = r.octets;
    if (o[0] == 0) return 0.0;
    std::uint64_t fraction = o[5] & 0x7Fu;
    for (int k = 4; k >= 1; --k) fraction = fraction << 8 | o[k];
    const auto exposant = static_cast<std::uint64_t>(o[0] - BIAIS + BIAIS_DOUBLE);
    const std::uint64_t signe = o[5] & 0x80 ? std::uint64_t{1} << 63 : 0;
    return Bits_de<double>(signe | exposant << BITS_DOUBLE | fraction << (BITS_DOUBLE - BITS_FRACTION));
}

REEL6 Code_reel6(double valeur) {
    if (valeur == 0.0 || std::isnan(valeur)) return {};
    const bool negatif = valeur < 0;
    const auto bits = Bits_de<std::uint64_t>(std::fabs(valeur));
    const int exposant_double = static_cast<int>(bits >> BITS_DOUBLE);
    if (exposant_double == 0) return {};  // dénormal : bien trop petit pour un REEL6
    // 1,fraction sur 53 bits ; les 13 de trop tombent, la moitié au pair.
    const std::uint64_t mantisse_double = std::uint64_t{1} << BITS_DOUBLE | (bits & FRACTION_DOUBLE);
    auto mantisse = Sans_bits_bas(mantisse_double, BITS_DOUBLE - BITS_FRACTION);
    int exposant = exposant_double - BIAIS_DOUBLE + BIAIS;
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
