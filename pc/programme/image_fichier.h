// Le graphique d'un programme écrit dans un fichier, sans terminal ni affichage : un pilote
// sans appareil qui accepte le mode graphique, puis l'image telle que la fenêtre la montre,
// en PNG (16 couleurs, libpng) ou en PDF (une page à la taille de l'image, cairo ouvert à
// la demande).
#pragma once
#include <functional>
#include <string>

namespace pc {

enum class FORMAT_IMAGE { PNG, PDF };

// dessin : ouvre le graphique et dessine, sans attendre de touche. Rend 0, ou 1 avec un
// message sur la sortie d'erreur (graphique pas ouvert, fichier impossible à écrire).
int Graphique_en_fichier(const char* nom, const std::function<void()>& dessin, const std::string& chemin,
                         FORMAT_IMAGE format);

}  // namespace pc
