// La police de l'écran texte du navigateur : rien à lire sur l'hôte, elle est dans le programme.
#pragma once
#include "pc/backends/fenetre/police_psf.h"

namespace pc::web {

fenetre::POLICE Police_ecran();

}  // namespace pc::web
