// Ports d'entrée-sortie : minuterie (0x42, 0x43) et porte du haut-parleur (0x61).
#pragma once
#include <cstdint>

namespace pc {

void Ecrit_port(std::uint16_t port, std::uint8_t valeur);
std::uint8_t Lit_port(std::uint16_t port);

}  // namespace pc
