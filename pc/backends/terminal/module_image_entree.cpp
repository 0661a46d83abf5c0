// Point d'entrée du module de l'image au terminal, chargé par dlopen.
#include "pc/backends/terminal/graphique_terminal.h"
#include "pc/backends/terminal/module_image.h"

namespace pc::terminal {
namespace {

IMAGE_TERMINAL* Cree(const PROTOCOLES_ANNONCES& annonces, const REPONSES& reponses, bool sous_tmux,
                     COULEURS couleurs, bool console_linux) {
    return new GRAPHIQUE_TERMINAL(Choix_protocole(annonces, reponses, sous_tmux), couleurs, console_linux);
}

const ENTREES_IMAGE entrees{VERSION_MODULE_IMAGE, Protocoles_annonces, Cree};

}  // namespace
}  // namespace pc::terminal

extern "C" __attribute__((visibility("default"))) const pc::terminal::ENTREES_IMAGE* pc_terminal_image_entrees() {
    return &pc::terminal::entrees;
}
