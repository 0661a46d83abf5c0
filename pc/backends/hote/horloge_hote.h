// L'horloge de l'hôte, pour les pilotes réels : le même temps et la même heure partout.
#pragma once
#include <cstdint>

#include "pc/backend.h"

namespace pc::hote {

// Temps monotone, en microsecondes (BACKEND::Temps_us).
std::int64_t Temps_us();

// Heure locale de l'hôte (BACKEND::Maintenant).
INSTANT Maintenant();

// Dort (un signal l'écourte) : pour attendre sans rien lire ni user le processeur.
void Dort_us(std::int64_t microsecondes);

}  // namespace pc::hote
