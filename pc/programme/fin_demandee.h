// Fin demandée du dehors (terminal fermé, fenêtre fermée, SIGTERM) : le programme
// peut alors finir à sa façon, comme si l'utilisateur l'avait demandé.
#pragma once

namespace pc {

using GESTIONNAIRE_FIN = void (*)();

// Le programme dit quoi faire ; nullptr rend le comportement du pilote.
void Installe_gestionnaire_fin(GESTIONNAIRE_FIN gestionnaire);

// Un gestionnaire attend-il ? Sûr dans un gestionnaire de signal : le pilote y
// décide de différer la fin jusqu'à son attente d'entrée plutôt que de mourir.
bool Fin_prise_en_main();

// Appelé par un pilote, hors de tout gestionnaire de signal (depuis son attente
// d'entrée par exemple). Le gestionnaire ne sert qu'une fois ; il finit d'ordinaire
// par Termine. S'il rend la main (ou s'il n'y en a pas), le pilote finit à sa façon.
void Fin_demandee();

}  // namespace pc
