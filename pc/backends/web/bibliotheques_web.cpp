// Un navigateur n'ouvre aucune bibliothèque de l'hôte : ce qui en a besoin (le relevé en
// PDF) le dit à l'usager, comme sur un hôte où elle manque.
#include "pc/programme/bibliotheques.h"

namespace pc {

void* Ouvre_bibliotheque(const std::string& nom, std::string& raison) {
    raison = nom + " n'existe pas dans un navigateur";
    return nullptr;
}

void* Symbole(void*, const char*) { return nullptr; }

}  // namespace pc
