#include "pc/backends/hote/module_dl.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string_view>

namespace pc::hote {
namespace {

std::string Executable() {
    char chemin[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    return n > 0 ? std::string(chemin, static_cast<std::size_t>(n)) : std::string();
}

std::string Dossier(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string(".") : chemin.substr(0, barre);
}

}  // namespace

std::vector<std::string> Chemins_module(const char* relatif, const char* construit) {
    const std::string exe = Executable();
    std::vector<std::string> chemins{Dossier(exe) + "/" + relatif};
    const std::string_view construction = PC_DOSSIER_CONSTRUCTION "/";
    // The trailing slash in the prefix keeps a sibling such as build2 from matching build.
    if (std::string_view(exe).substr(0, construction.size()) == construction) chemins.push_back(construit);
    return chemins;
}

void* Ouvre_module(const std::vector<std::string>& chemins, const char* point_entree,
                   const std::function<bool(void*)>& accepte, std::string& erreur) {
    erreur.clear();
    for (const std::string& chemin : chemins) {
        if (access(chemin.c_str(), F_OK) != 0) continue;
        // Le module lie ses propres symboles au chargement (un manque est un échec ici) ; ceux
        // des bibliothèques qu'il tire, au premier appel, comme pour un programme qui les lie :
        // tout lier d'avance coûterait à chaque lancement.
        void* module = dlopen(chemin.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            const char* e = dlerror();
            erreur = e ? e : chemin;
            continue;
        }
        void* entree = dlsym(module, point_entree);
        if (entree && accepte(entree)) return entree;
        dlclose(module);
        erreur = chemin + " ne convient pas à ce programme";
    }
    return nullptr;
}

}  // namespace pc::hote
