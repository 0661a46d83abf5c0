// Nombre réel de six octets des montants enregistrés, et texte d'un montant.
#pragma once
#include <array>
#include <cstdint>

#include "ecran/ecran.h"

namespace comptes {

// Octet 0 : exposant biaisé de 129 (0 : la valeur est nulle, quoi que disent les
// autres) ; octets 1 à 5 : fraction de 39 bits, poids faible d'abord ; bit 7 de
// l'octet 5 : signe.
struct REEL6 {
    std::array<std::uint8_t, 6> octets{};
};
static_assert(sizeof(REEL6) == 6);

// Exact : toute valeur REEL6 tient dans un double.
double Decode_reel6(const REEL6& r);
// Arrondi au plus près sur la dernière position de la fraction ; zéro donne six
// octets nuls, une valeur trop petite donne zéro, une trop grande la plus grande
// valeur du même signe.
REEL6 Code_reel6(double valeur);

// Deux décimales, calé à droite sur neuf caractères, plus large s'il le faut.
ecran::TEXTE Texte_montant(double valeur);

}  // namespace comptes
