// Où trouver les données installées d'un programme (sa mélodie, par exemple).
#pragma once
#include <filesystem>
#include <string_view>

namespace pc {

// <préfixe>/share/<programme> : à côté de l'exécutable installé, sinon le dossier
// choisi à la construction.
std::filesystem::path Dossier_donnees(std::string_view programme);

}  // namespace pc
