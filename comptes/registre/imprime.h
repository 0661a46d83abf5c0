// F7 : le relevé du compte ouvert en PDF dans le dossier courant, puis, quand
// l'hôte a une imprimante par défaut, l'offre de l'y envoyer.
#pragma once
#include <string>

namespace comptes {

void Imprime();

// L'imprimante par défaut d'après la sortie de « lpstat -d » ; vide s'il n'y en a pas.
std::string Imprimante_de(int statut, const std::string& sortie);

}  // namespace comptes
