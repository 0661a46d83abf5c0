/*
 * Holds the program's help text as a single constant, which main passes to pc::Lit_ligne_commande
 * once the --png and --pdf forms have been ruled out.
 */
#include "biorythme/usage.h"

namespace biorythme {

// The strings fill pc::USAGE by position, and a comma is what ends a field: neighbouring literals
// without one join into the same text. Adding or dropping a comma shifts every later field. Status
// 64 must stay in step with what Ligne_commande_fichier returns.
const pc::USAGE USAGE_PROGRAMME = {
    "biorythme",
    "Biorythmes : une date de naissance et une date d'examen, leur rapport, puis le\n"
    "graphique des cycles physique (23 jours), émotionnel (28) et intellectuel (33)\n"
    "sur les 31 jours qui suivent l'examen.\n",
    "Usage : biorythme --png FICHIER NAISSANCE EXAMEN\n"
    "        biorythme --pdf FICHIER NAISSANCE EXAMEN\n",
    "  --png F N E  écrit le graphique des dates N et E (jj/mm/aaaa) dans le fichier F\n"
    "               en PNG, tel que la fenêtre le montre, sans terminal ni affichage\n"
    "  --pdf F N E  de même en PDF : une page de 640 × 480 points\n",
    "  Entrée     valide une date (jj/mm/aaaa) ; une touche après le rapport\n"
    "  N          sur le graphique : nouvelle date de naissance\n"
    "  E          sur le graphique : nouvelle date d'examen\n"
    "  F          sur le graphique : fin\n",
    "  Aucun, sauf celui que --png ou --pdf écrit.\n",
    "",
    "  0   fin par F, ou fenêtre fermée\n"
    "  1   pas de graphique possible (PC_GRAPHIQUE=aucun, terminal sans couleurs),\n"
    "      ou ni terminal ni affichage ; --png, --pdf : fichier impossible à écrire\n"
    "  64  avec --png ou --pdf : date impossible, ou examen avant la naissance\n",
};

}  // namespace biorythme
