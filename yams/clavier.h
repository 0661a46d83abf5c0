// Lecture des réponses au clavier : seuls comptent les caractères attendus.
#pragma once
#include <cstdint>
#include <string_view>

namespace yams {

constexpr std::uint8_t ECHAP = 27;
constexpr unsigned PAUSE_MS = 500;

// Un caractère tapé ; une touche sans caractère (fonction, flèche) rend 0 tout entière,
// pour que son code de balayage ne passe pas pour une lettre à la lecture suivante.
std::uint8_t Lit_reponse();

// Lit jusqu'à l'un des caractères admis, sans rien montrer des autres.
std::uint8_t Attend_parmi(std::string_view admises);

// Montre la réponse acceptée et laisse au joueur le temps de la voir.
void Accuse_reception(std::uint8_t reponse);

}  // namespace yams
