// Dans un navigateur, pas de fichier d'image à écrire hors de la page : l'option le dit.
#include <cstdio>

#include "pc/programme/image_fichier.h"

namespace pc {

int Graphique_en_fichier(const char* nom, const std::function<void()>&, const std::string&, FORMAT_IMAGE) {
    std::fprintf(stderr, "%s : pas d'image en fichier dans un navigateur\n", nom);
    return 1;
}

}  // namespace pc
