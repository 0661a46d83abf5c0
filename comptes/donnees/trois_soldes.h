// Les trois soldes d'une suite d'opérations : une seule règle pour le registre à
// l'écran et pour la liste de la ligne de commande.
#pragma once
#include <span>

#include "comptes/donnees/operation.h"

namespace comptes {

struct SOLDES {
    double net = 0, pointe = 0, banque = 0;  // toutes ; cochées X ou @ ; rapprochées @
};

// Sommés dans l'ordre des opérations, comme le registre les tient.
SOLDES Soldes_de(std::span<const OPERATION> operations);

}  // namespace comptes
