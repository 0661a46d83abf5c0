#include "pc/backends/fenetre/chargeur.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string_view>

namespace pc::fenetre {
namespace {

std::string Executable() {
    char chemin[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    return n > 0 ? std::string(chemin, static_cast<std::size_t>(n)) : std::string();
}

std::string Dossier(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string(".") : chemin.substr(0, barre);
}

const ENTREES_MODULE* Ouvre(std::string& raison) {
    std::string erreur;
    for (const std::string& chemin : Chemins_module()) {
        if (access(chemin.c_str(), F_OK) != 0) continue;
        // Tout lié tout de suite : un symbole qui manque est un échec ici, pas un arrêt plus tard.
        void* module = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* e = dlerror();
            erreur = e ? e : chemin;
            continue;
        }
        auto entree = reinterpret_cast<POINT_ENTREE>(dlsym(module, NOM_POINT_ENTREE));
        const ENTREES_MODULE* entrees = entree ? entree(&Ecran()) : nullptr;
        if (entrees && entrees->version == VERSION_MODULE) return entrees;
        dlclose(module);
        erreur = chemin + " ne convient pas à ce programme";
    }
    raison = erreur.empty() ? "le module de la fenêtre est introuvable (" + Chemins_module().front() + ")"
                            : "le module de la fenêtre ne se charge pas (" + erreur + ")";
    return nullptr;
}

}  // namespace

std::vector<std::string> Chemins_module() {
    const std::string exe = Executable();
    std::vector<std::string> chemins{Dossier(exe) + "/" + PC_MODULE_RELATIF};
    const std::string_view construction = PC_DOSSIER_CONSTRUCTION "/";
    if (std::string_view(exe).substr(0, construction.size()) == construction) chemins.push_back(PC_MODULE_CONSTRUCTION);
    return chemins;
}

const ENTREES_MODULE* Charge_module(std::string& raison) {
    static std::string raison_echec;
    static const ENTREES_MODULE* entrees = Ouvre(raison_echec);
    if (!entrees) raison = raison_echec;
    return entrees;
}

}  // namespace pc::fenetre
