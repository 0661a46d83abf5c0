// Écriture d'une image en 16 couleurs dans un fichier PNG à palette.
#pragma once
#include <cstdint>
#include <string>

namespace pc::simule {

// pixels : un indice de la palette VGA par octet, ligne après ligne. Rend false en cas d'échec.
bool Ecrit_png(const std::string& chemin, const std::uint8_t* pixels, int largeur, int hauteur);

}  // namespace pc::simule
