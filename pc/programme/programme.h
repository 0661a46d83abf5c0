// Fin de programme et sortie standard du DOS.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// Termine le programme avec ce statut ; la plate-forme rend le terminal d'abord.
[[noreturn]] void Termine(int statut);

// Fin sur une erreur : le rapport (page 437) est écrit sur la sortie d'erreur
// une fois l'appareil rendu (pendant exit), puis le programme sort avec ce statut.
[[noreturn]] void Termine_sur_erreur(int statut, std::string_view rapport);

// Le rapport en attente, retiré : un pilote qui ne sort pas par exit (le simulé)
// le garde pour lui.
std::string Prend_rapport_de_fin();

// Texte pour la sortie standard (page 437), visible même si l'écran est ailleurs.
void Ecrit_sortie_standard(std::string_view cp437);
// Octets déjà en UTF-8, écrits tels quels hors de l'écran (un fichier exporté).
void Ecrit_sortie_standard_utf8(std::string_view utf8);
// Vide la sortie standard : rien si tout est écrit, sinon ce qui l'a empêché
// (« plus de place sur le disque »), en UTF-8.
std::string Vide_sortie_standard();

}  // namespace pc
