// Dans un navigateur, un seul appareil : la page.
#include "pc/backends/web/web.h"
#include "pc/programme/demarrage.h"
#include "pc/texte/ecran_texte.h"

namespace pc {

void Demarre(const char* nom) {
    Reinitialise_ecran();  // cases blanches sur noir, comme à l'allumage
    web::Installe(nom);
}

}  // namespace pc
