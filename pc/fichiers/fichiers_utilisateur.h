// Les fichiers propres à l'utilisateur, hors du dossier courant, par programme : un cache
// qu'on peut refaire ($XDG_CACHE_HOME), des données qu'on garde ($XDG_DATA_HOME), des
// réglages ($XDG_CONFIG_HOME) et un état d'une fois à l'autre ($XDG_STATE_HOME).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

enum class DOSSIER_UTILISATEUR { CACHE, DONNEES, CONFIGURATION, ETAT };

// $XDG_CACHE_HOME/<programme> ou ~/.cache/<programme> (~/.local/share, ~/.config,
// ~/.local/state pour les autres) ; vide sans variable ni HOME absolus.
std::filesystem::path Dossier_utilisateur(DOSSIER_UTILISATEUR genre, std::string_view programme);

// Faux si le fichier manque ou ne se lit pas.
bool Lit_fichier_utilisateur(const std::filesystem::path& chemin, std::string& contenu);

// Le dossier créé au besoin ; un provisoire écrit, synchronisé puis mis en place d'un
// coup : une panne laisse l'ancien fichier entier, jamais un fichier à moitié écrit.
bool Ecrit_fichier_utilisateur(const std::filesystem::path& chemin, std::string_view contenu);

}  // namespace pc
