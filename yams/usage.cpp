/*
 * Holds the help text of the program: its keys, files and exit statuses.
 */
#include "yams/usage.h"

namespace yams {

// The strings fill the fields by position, so their order matters; neighbouring literals with no
// comma between them join into one field.
const pc::USAGE USAGE_PROGRAMME = {
    "yams",
    "Yams : cinq dés, une à cinq personnes, et l'ordinateur « IBM PC » si on veut.\n",
    "",
    "",
    "  1 à 5      nombre de joueurs ; les numéros des dés à relancer\n"
    "  0 à 5      combien de dés relancer (0 garde ceux-là)\n"
    "  O, N       réponses aux questions\n"
    "  1..9, A..D la ligne de la feuille où placer le résultat\n"
    "  Échap      à « COMBIEN DE JOUEURS? » : quitte\n",
    "  Aucun : yams ne lit ni n'écrit de fichier.\n",
    "",
    "  0   fin : N à « VOULEZ-VOUS REJOUER », Échap, ou fenêtre fermée\n"
    "  1   ni terminal ni affichage\n",
};

}  // namespace yams
