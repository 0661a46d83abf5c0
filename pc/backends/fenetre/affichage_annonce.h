// Ce que l'environnement annonce d'un affichage graphique, sans rien y ouvrir.
#pragma once

namespace pc::fenetre {

// X11, Wayland, ou un pilote vidéo imposé à SDL (SDL_VIDEODRIVER).
bool Affichage_annonce();

// Les pilotes vidéo de SDL à essayer, ceux de l'affichage annoncé seulement (SDL en
// sonderait d'autres) ; nul quand SDL_VIDEODRIVER les impose déjà.
const char* Pilotes_video_annonces();

}  // namespace pc::fenetre
