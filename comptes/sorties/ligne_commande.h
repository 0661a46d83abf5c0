// Ce que main lit de la ligne de commande avant de démarrer l'écran.
#pragma once
#include <optional>

namespace comptes {

// --liste, --exporte et --importe : le travail se fait sans terminal et rend le statut ;
// rien (nullopt) quand la ligne ne commence pas par l'une d'elles.
std::optional<int> Ligne_commande_export(int argc, char** argv);

}  // namespace comptes
