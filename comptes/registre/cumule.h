// F4 : le panneau des totaux sur les lignes 7 à 21, par catégorie ou (Tab) par
// mois ; Échap ou F4 rendent l'écran du registre tel qu'il était.
#pragma once

namespace comptes {

void Cumule();

}  // namespace comptes
