// Fin de programme et sortie standard du DOS.
#pragma once
#include <string_view>

namespace pc {

// Termine le programme avec ce statut ; la plate-forme rend le terminal d'abord.
[[noreturn]] void Termine(int statut);

// Texte pour la sortie standard (page 437), visible même si l'écran est ailleurs.
void Ecrit_sortie_standard(std::string_view cp437);

}  // namespace pc
