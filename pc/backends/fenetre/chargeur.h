// Trouve et ouvre le module de la fenêtre (dlopen), seul lié à SDL2.
#pragma once
#include <string>
#include <vector>

#include "pc/backends/fenetre/module.h"

namespace pc::fenetre {

// Où le module est cherché, dans l'ordre : à côté du programme installé
// (bin/../lib/<projet>/), puis, pour un programme du dossier de construction, là où il
// a été construit.
std::vector<std::string> Chemins_module();

// Les entrées du module, ouvert une seule fois ; nul, avec la raison en français, s'il
// manque, si une bibliothèque dont il dépend (SDL2) manque, ou s'il ne convient pas.
// N'écrit rien.
const ENTREES_MODULE* Charge_module(std::string& raison);

}  // namespace pc::fenetre
