// Mise en service de la plate-forme par le main d'un programme.
#pragma once

namespace pc {

// Choisit le pilote (terminal, fenêtre quand il n'y a pas de terminal), l'installe et
// prépare la remise en état de l'appareil à toute sortie. nom : le programme, pour les
// messages et le titre de la fenêtre.
void Demarre(const char* nom);

// Pour le travail en ligne de commande : aucun appareil, rien ne touche au terminal ;
// la sortie standard reçoit le texte en UTF-8.
void Demarre_sans_ecran();

}  // namespace pc
