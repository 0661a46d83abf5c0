// Ce que F5 et F7 disent sur la ligne 25 : le message y reste jusqu'à la touche
// suivante, puis la ligne d'état revient telle qu'elle était.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

// Efface la ligne 25 (gardée) et y écrit le texte en blanc, colonne 2.
void Montre_message(const ecran::TEXTE& texte);
// La boucle de commandes l'appelle après chaque touche lue.
void Retire_message();
// Au démarrage : rien d'une session précédente à remettre.
void Oublie_message();

}  // namespace comptes
