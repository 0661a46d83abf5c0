/*
 * Obtains the window module's entry table, or a reason in words when it cannot. Ouvre hands the
 * candidate paths to hote::Ouvre_module with a callback that calls the entry point with this
 * program's Ecran() and accepts only a table whose version equals VERSION_MODULE.
 */
#include "pc/backends/fenetre/chargeur.h"

#include "pc/backends/hote/module_dl.h"

namespace pc::fenetre {
namespace {

const ENTREES_MODULE* Ouvre(std::string& raison) {
    const ENTREES_MODULE* entrees = nullptr;
    std::string erreur;
    hote::Ouvre_module(
        Chemins_module(), NOM_POINT_ENTREE,
        [&entrees](void* entree) {
            const ENTREES_MODULE* e = reinterpret_cast<POINT_ENTREE>(entree)(&Ecran());
            if (e && e->version == VERSION_MODULE) entrees = e;
            return entrees != nullptr;
        },
        erreur);
    if (entrees) return entrees;
    raison = erreur.empty() ? "le module de la fenêtre est introuvable (" + Chemins_module().front() + ")"
                            : "le module de la fenêtre ne se charge pas (" + erreur + ")";
    return nullptr;
}

}  // namespace

std::vector<std::string> Chemins_module() { return hote::Chemins_module(PC_MODULE_RELATIF, PC_MODULE_CONSTRUCTION); }

const ENTREES_MODULE* Charge_module(std::string& raison) {
    // Static locals make the attempt run once; a failure is remembered too, and later calls return
    // the same reason.
    static std::string raison_echec;
    static const ENTREES_MODULE* entrees = Ouvre(raison_echec);
    if (!entrees) raison = raison_echec;
    return entrees;
}

}  // namespace pc::fenetre
