// Police de 8x16 points de l'écran texte dans une fenêtre, données du projet dessinées pour
// lui : les 256 caractères de la page 437.
#pragma once
#include <cstdint>

namespace pc {

// Seize lignes d'un caractère de la page 437, une par octet, bit de poids fort à gauche.
const std::uint8_t* Glyphe_8x16(std::uint8_t caractere);

}  // namespace pc
