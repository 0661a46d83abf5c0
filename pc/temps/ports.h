// Ports d'entrée-sortie : minuterie (0x42, 0x43) et porte du haut-parleur (0x61).
#pragma once
#include <cstdint>

namespace pc {

void Ecrit_port(std::uint16_t port, std::uint8_t valeur);
std::uint8_t Lit_port(std::uint16_t port);

// Horloge d'entrée de la minuterie : un compteur de diviseur d donne 1193180 / d Hz.
constexpr std::uint32_t HORLOGE_MINUTERIE_HZ = 1193180;

constexpr std::uint16_t PORT_COMPTEUR_2 = 0x42;
constexpr std::uint16_t PORT_COMMANDE_MINUTERIE = 0x43;
constexpr std::uint16_t PORT_HAUT_PARLEUR = 0x61;

// Remet la minuterie et la porte comme à l'allumage (haut-parleur muet).
void Reinitialise_ports();

}  // namespace pc
