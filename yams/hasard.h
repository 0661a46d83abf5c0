// Nombres pseudo-aléatoires : un état de 32 bits, congruence linéaire.
#pragma once
#include <cstdint>

#include "pc/temps/horloge.h"

namespace yams {

class HASARD {
public:
    void Seme(std::uint32_t graine) { etat = graine; }
    std::uint32_t Etat() const { return etat; }
    // De 0 à n - 1 : l'état avance, puis (état × n) div 2^32.
    std::uint32_t Tire(std::uint32_t n);
    std::uint8_t Tire_de() { return static_cast<std::uint8_t>(Tire(6) + 1); }

private:
    std::uint32_t etat = 0;
};

// Bas : heures × 256 + minutes ; haut : secondes × 256 + centièmes.
std::uint32_t Graine_horaire(const pc::HEURE_DOS& heure);

}  // namespace yams
