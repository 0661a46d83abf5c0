// Police de 8x8 points (mode graphique, écran texte de 50 lignes), données du projet dessinées pour lui : les 256
// caractères de la page 437 (lettres accentuées composées, filets et blocs calculés).
#pragma once
#include <array>
#include <cstdint>

namespace pc {

// Huit lignes d'un caractère de la page 437, bit de poids fort à gauche.
const std::array<std::uint8_t, 8>& Glyphe_8x8(std::uint8_t caractere);

}  // namespace pc
