// La police 8x8 vit avec l'écran texte, qui la partage avec le mode graphique.
#pragma once
#include "pc/texte/police_8x8.h"
