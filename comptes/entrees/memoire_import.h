// Ce qu'un import retient d'un compte à l'autre mois : les réglages du CSV de sa banque
// (un petit fichier texte de $XDG_CONFIG_HOME/comptes/) et les FITID des relevés OFX
// déjà importés ($XDG_STATE_HOME/comptes/).
#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "comptes/entrees/lecture_csv.h"

namespace comptes {

// usager en UTF-8 (casse ignorée, comme les fichiers du DOS), compte de 1 à 10.
std::filesystem::path Fichier_reglages(const std::string& usager, int compte);
std::filesystem::path Fichier_fitid(const std::string& usager, int compte);

// Rien si le fichier n'existe pas ; une ligne inconnue est ignorée.
std::optional<REGLAGES_CSV> Lit_reglages(const std::filesystem::path& fichier);
// Écrit à côté puis renommé ; faux si le dossier ne peut pas être écrit.
bool Ecrit_reglages(const std::filesystem::path& fichier, const REGLAGES_CSV& reglages, const std::string& titre);

std::set<std::string> Lit_fitid(const std::filesystem::path& fichier);
bool Ajoute_fitid(const std::filesystem::path& fichier, const std::set<std::string>& fitid);

}  // namespace comptes
