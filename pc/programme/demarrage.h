// Mise en service de la plate-forme par le main d'un programme.
#pragma once
#include <cstdio>
#include <string>

namespace pc {

// Choisit le pilote (terminal, fenêtre quand il n'y a pas de terminal), l'installe et
// prépare la remise en état de l'appareil à toute sortie. nom : le programme, pour les
// messages et le titre de la fenêtre.
void Demarre(const char* nom);

// Pour le travail en ligne de commande : aucun appareil, rien ne touche au terminal ;
// la sortie standard reçoit le texte en UTF-8.
void Demarre_sans_ecran();

// « NOM : impossible de démarrer, RAISONS. » et le conseil, sur la sortie d'erreur : au
// démarrage sans terminal ni affichage, ou quand la fenêtre ne se crée pas à son premier besoin.
inline void Dit_impossible_de_demarrer(const char* nom, const std::string& raisons) {
    std::fprintf(stderr, "%s : impossible de démarrer, %s.\n"
                         "Lancez-le depuis un terminal d'au moins 80 colonnes sur 25 lignes, "
                         "ou dans une session graphique.\n",
                 nom, raisons.c_str());
}

}  // namespace pc
