// L'horloge de l'hôte, pour les pilotes réels : le même temps et la même heure partout.
#pragma once
#include <cstdint>

#include "pc/backend.h"

namespace pc::hote {

// Temps monotone, en microsecondes (BACKEND::Temps_us).
std::int64_t Temps_us();

// Heure locale de l'hôte (BACKEND::Maintenant).
INSTANT Maintenant();

}  // namespace pc::hote
