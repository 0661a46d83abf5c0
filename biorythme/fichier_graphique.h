// biorythme --png FICHIER NAISSANCE EXAMEN (et --pdf) : le graphique des deux dates écrit
// dans un fichier, tel que la fenêtre le montre, sans terminal ni affichage.
#pragma once
#include <optional>

namespace biorythme {

// nullopt si la ligne de commande n'est pas de cette forme ; sinon le statut : 0, 1 pour
// un fichier impossible à écrire, 64 pour une date refusée.
std::optional<int> Ligne_commande_fichier(int argc, char** argv);

}  // namespace biorythme
