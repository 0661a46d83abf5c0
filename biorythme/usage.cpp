/*
 * Defines the program's help text as constant data.
 */
#include "biorythme/usage.h"

namespace biorythme {

// Fields are filled by position, so their order must follow pc::USAGE. The extern declaration in
// the header gives this const external linkage; without it the object would be local to this
// source.
const pc::USAGE USAGE_PROGRAMME = {
    "biorythme",
    "Biorythmes : une date de naissance et une date d'examen, leur rapport, puis le\n"
    "graphique des cycles physique (23 jours), émotionnel (28) et intellectuel (33)\n"
    "sur les 31 jours qui suivent l'examen.\n",
    "",
    "",
    "  Entrée     valide une date (jj/mm/aaaa) ; une touche après le rapport\n"
    "  N          sur le graphique : nouvelle date de naissance\n"
    "  E          sur le graphique : nouvelle date d'examen\n"
    "  F          sur le graphique : fin\n",
    "  Aucun : biorythme ne lit ni n'écrit de fichier.\n",
    "",
    "  0   fin par F, ou fenêtre fermée\n"
    "  1   pas de graphique possible (PC_GRAPHIQUE=aucun, terminal sans couleurs),\n"
    "      ou ni terminal ni affichage\n",
};

}  // namespace biorythme
