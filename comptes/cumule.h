// F4 : le panneau des totaux sur les lignes 7 à 21, par catégorie ou (Tab) par
// mois ; Échap ou F4 rendent l'écran du registre tel qu'il était.
#pragma once
#include <vector>

#include "comptes/operation.h"

namespace comptes {

void Cumule();

// Les opérations 1 à nombre du registre.
std::vector<OPERATION> Operations_du_registre();

}  // namespace comptes
