// Point d'entrée du module chargé par dlopen.
#include "pc/backends/fenetre/module.h"

extern "C" __attribute__((visibility("default"))) const pc::fenetre::ENTREES_MODULE* pc_fenetre_entrees(
    const pc::ECRAN_TEXTE* ecran) {
    // Un exécutable qui n'exporte pas ses symboles laisserait le module dessiner un autre écran.
    if (ecran != &pc::Ecran()) return nullptr;
    return &pc::fenetre::Entrees_module();
}
