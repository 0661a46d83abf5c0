/*
 * Supplies the yams program's help text as one constant object, with no logic of its own, covering
 * options, keys, files, environment and exit statuses.
 */
#include "yams/usage.h"

namespace yams {

// Initializers match the fields by position and only a comma ends one: adjacent literals join, so
// the five lines from --expert onward form a single string, and a comma added or dropped shifts
// every later text. The extern declaration included above gives this const external linkage;
// without it, the object would be local to this source.
const pc::USAGE USAGE_PROGRAMME = {
    "yams",
    "Yams : cinq dés, une à cinq personnes, et l'ordinateur « IBM PC » si on veut.\n",
    "Usage : yams [--expert] [--pas-a-pas]\n",
    "  --expert     l'ordinateur joue la stratégie solitaire optimale (espérance 253,4\n"
    "               points contre 183 pour celui d'origine) ; sa table se calcule une fois,\n"
    "               en moins d'une minute, et se garde dans $XDG_CACHE_HOME/yams/\n"
    "  --pas-a-pas  l'ordinateur répond aux mêmes questions qu'un joueur, chaque réponse\n"
    "               montrée une demi-seconde, et nomme le rang qu'il remplit\n",
    "  1 à 5      nombre de joueurs ; les numéros des dés à relancer\n"
    "  0 à 5      combien de dés relancer (0 garde ceux-là)\n"
    "  O, N       réponses aux questions\n"
    "  1..9, A..D la ligne de la feuille où placer le résultat (a..d aussi)\n"
    "  Échap      à « COMBIEN DE JOUEURS? » : quitte\n",
    "  Sans option, aucun. Avec --expert : la table de l'ordinateur,\n"
    "  $XDG_CACHE_HOME/yams/expert.table ou ~/.cache/yams/expert.table (3 Mo) ;\n"
    "  abîmée ou d'une autre version, elle se recalcule.\n",
    "  XDG_CACHE_HOME   où se garde la table de --expert (sous-dossier yams)\n",
    "  0   fin : N à « VOULEZ-VOUS REJOUER », Échap, ou fenêtre fermée\n"
    "  1   ni terminal ni affichage\n",
};

}  // namespace yams
