/*
 * Advances a 32-bit state and scales it to a range, and packs the time of day into a seed for it.
 */
#include "yams/hasard.h"

namespace yams {

std::uint32_t HASARD::Tire(std::uint32_t n) {
    etat = etat * 134775813u + 1u;  // modulo 2^32 par l'arithmétique non signée
    return static_cast<std::uint32_t>((std::uint64_t{etat} * n) >> 32);
}

std::uint32_t Graine_horaire(const pc::HEURE_DOS& heure) {
    const std::uint32_t bas = heure.heure * 256u + heure.minute;
    const std::uint32_t haut = heure.seconde * 256u + heure.centieme;
    return haut << 16 | bas;
}

}  // namespace yams
