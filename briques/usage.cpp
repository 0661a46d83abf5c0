#include "briques/usage.h"

namespace briques {

const pc::USAGE USAGE_PROGRAMME = {
    "briques",
    "Casse-briques : une balle, une raquette et un mur de 160 briques de trois coups\n"
    "chacune, dans une fenêtre ou à défaut dans le terminal ; Entrée joue une mélodie\n"
    "sur le haut-parleur.\n",
    "",
    "",
    "  Espace     lance la balle\n"
    "  ← →        déplacent la raquette\n"
    "  Entrée     joue la mélodie (le jeu attend qu'elle finisse ; une touche l'arrête)\n"
    "  Échap      quitte\n",
    "  MARSEILL.MUS  la mélodie, cherchée dans le dossier courant (sans égard à la\n"
    "                casse), puis dans share/briques de l'installation\n"
    "                (/usr/share/briques, ou ~/.local/share/briques)\n",
    "",
    "  0   fin par Échap, ou fenêtre fermée\n"
    "  1   pas de graphique possible (PC_GRAPHIQUE=aucun, terminal sans couleurs)\n",
};

}  // namespace briques
