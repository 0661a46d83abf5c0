#include <dlfcn.h>

#include "pc/programme/bibliotheques.h"

namespace pc {

void* Ouvre_bibliotheque(const std::string& nom, std::string& raison) {
    // Tout lié tout de suite : un symbole qui manque est un échec ici, pas un arrêt plus tard.
    void* b = dlopen(nom.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!b) {
        const char* e = dlerror();
        raison = e ? e : nom + " introuvable";
    }
    return b;
}

void* Symbole(void* bibliotheque, const char* nom) { return bibliotheque ? dlsym(bibliotheque, nom) : nullptr; }

}  // namespace pc
