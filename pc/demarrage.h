// Mise en service de la plate-forme par le main d'un programme.
#pragma once

namespace pc {

// Choisit le pilote (terminal, fenêtre quand il n'y a pas de terminal), l'installe et
// prépare la remise en état de l'appareil à toute sortie. nom : le programme, pour les
// messages et le titre de la fenêtre.
void Demarre(const char* nom);

}  // namespace pc
