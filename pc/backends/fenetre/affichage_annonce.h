// Ce que l'environnement annonce d'un affichage graphique, sans rien y ouvrir.
#pragma once

namespace pc::fenetre {

// X11, Wayland, ou un pilote vidéo imposé à SDL (SDL_VIDEODRIVER).
bool Affichage_annonce();

}  // namespace pc::fenetre
