// Bits d'un octet et parité : des additions et soustractions, pas des opérations de bits.
#include "ecran/ecran.h"

namespace ecran {
namespace {

// Au-delà du bit 7, 2^n ne tient plus dans l'octet : le poids vaut 0.
std::uint8_t Poids(std::uint8_t n) { return n < 8 ? static_cast<std::uint8_t>(1u << n) : 0; }

}  // namespace

bool Bit_allume(std::uint8_t octet, std::uint8_t n) { return (octet & Poids(n)) != 0; }

// Quand le bit est déjà allumé, la retenue passe aux bits de poids fort.
std::uint8_t Plus_bit(std::uint8_t octet, std::uint8_t n) { return static_cast<std::uint8_t>(octet + Poids(n)); }

std::uint8_t Moins_bit(std::uint8_t octet, std::uint8_t n) { return static_cast<std::uint8_t>(octet - Poids(n)); }

bool Pair(std::uint8_t octet) { return (octet & 1) == 0; }

bool Pair_mot(std::uint16_t mot) { return (mot & 1) == 0; }

}  // namespace ecran
