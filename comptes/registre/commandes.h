// Le programme : démarrage, boucle de commandes, fin.
#pragma once

namespace comptes {

// Déroule le programme jusqu'à F10 (compte sauvé, curseur visible, couleurs 7 sur 0).
void Comptes();

}  // namespace comptes
