// L'image en cases de symboles rendue lisible : les textes que le programme y a posés
// écrits en vrais caractères à leur place, et les traits teintés dans leur teinte. Les
// protocoles d'image (sixel, kitty) n'en ont pas besoin et n'en reçoivent rien.
#pragma once
#include <cstdint>
#include <vector>

#include "pc/backends/terminal/image_chafa.h"
#include "pc/graphique/annotations.h"

namespace pc::terminal {

// Les cases de la bande (colonnes x lignes pour l'image entière) prennent les caractères
// des textes qui y tombent, dans leur couleur sur fond noir.
void Pose_textes(const std::vector<TEXTE_POSE>& textes, int colonnes, int lignes, BANDE bande, COULEURS couleurs,
                 std::vector<CASE_IMAGE>& cases);

// L'image à traduire en symboles : chaque pixel allumé qu'un trait teinté a touché prend sa
// teinte (teintes peut être nul), et les points des textes s'en vont, puisque leurs
// caractères viennent à leur place.
void Prepare_image(const std::uint8_t* pixels, const std::uint8_t* teintes, const std::vector<TEXTE_POSE>& textes,
                   std::vector<std::uint8_t>& image);

}  // namespace pc::terminal
