// Côté exécutable : le module de l'image au terminal, cherché comme celui de la fenêtre.
#include "pc/backends/hote/module_dl.h"
#include "pc/backends/terminal/module_image.h"

namespace pc::terminal {
namespace {

const ENTREES_IMAGE* Ouvre() {
    const ENTREES_IMAGE* entrees = nullptr;
    std::string erreur;
    hote::Ouvre_module(
        hote::Chemins_module(PC_MODULE_IMAGE_RELATIF, PC_MODULE_IMAGE_CONSTRUCTION), NOM_POINT_ENTREE_IMAGE,
        [&entrees](void* entree) {
            const ENTREES_IMAGE* e = reinterpret_cast<POINT_ENTREE_IMAGE>(entree)();
            if (e && e->version == VERSION_MODULE_IMAGE) entrees = e;
            return entrees != nullptr;
        },
        erreur);
    return entrees;
}

}  // namespace

const ENTREES_IMAGE* Charge_module_image() {
    static const ENTREES_IMAGE* entrees = Ouvre();
    return entrees;
}

}  // namespace pc::terminal
