/*
 * Holds the program's help text in one constant, which main passes to the command line reader.
 * Figures such as the 160 bricks or the 10 points per hit are plain text here, so a change to the
 * game's rules must be copied by hand.
 */
#include "briques/usage.h"

namespace briques {

// Adjacent literals join into one string and only a comma starts the next field, so a comma lost
// or added inside a section would shift all the texts after it.
const pc::USAGE USAGE_PROGRAMME = {
    "briques",
    "Casse-briques : une balle, une raquette et un mur de 160 briques de trois coups\n"
    "chacune, dans une fenêtre ou à défaut dans le terminal ; Entrée joue une mélodie\n"
    "sur le haut-parleur.\n",
    "Usage : briques --partie\n",
    "  --partie   une vraie partie : les cinq balles de réserve sont des vies, un score\n"
    "             (10 par coup, 50 par brique cassée), un mur détruit en amène un autre\n"
    "             un peu plus rapide, P met en pause, dix meilleurs scores gardés ;\n"
    "             la balle repart de la raquette selon l'endroit où elle la touche\n",
    "  Espace     lance la balle\n"
    "  ← →        déplacent la raquette\n"
    "  Entrée     joue la mélodie (le jeu attend qu'elle finisse ; une touche l'arrête)\n"
    "  Échap      quitte\n"
    "  P          avec --partie : pause, P reprend\n",
    "  MARSEILL.MUS  la mélodie, cherchée dans le dossier courant (sans égard à la\n"
    "                casse), puis dans share/briques de l'installation\n"
    "                (/usr/share/briques, ou ~/.local/share/briques)\n"
    "  scores        avec --partie, les dix meilleurs : $XDG_DATA_HOME/briques/scores\n"
    "                ou ~/.local/share/briques/scores ; une ligne abîmée est passée\n",
    "  XDG_DATA_HOME    où se gardent les scores de --partie (sous-dossier briques)\n",
    "  0   fin par Échap, ou fenêtre fermée\n"
    "  1   pas de graphique possible (PC_GRAPHIQUE=aucun, terminal sans couleurs)\n",
};

}  // namespace briques
