// Les mises en service du pilote fenêtre, telles que le module les offre.
#include "pc/backends/fenetre/module.h"

#include <memory>

#include "pc/backends/fenetre/affichage_annonce.h"
#include "pc/backends/fenetre/compose.h"
#include "pc/backends/fenetre/fenetre.h"

namespace pc::fenetre {
namespace {

bool Installe_seule(const char* nom, std::string& raison) {
    if (!Affichage_annonce()) {
        raison = "aucun affichage n'est annoncé (DISPLAY est vide)";
        return false;
    }
    static std::unique_ptr<FENETRE> fenetre = FENETRE::Cree(nom, true, raison);
    if (!fenetre) return false;
    if (!fenetre->Graphique_possible()) {
        raison = "l'affichage ne répond pas";
        return false;
    }
    // Ouverte au premier besoin : un programme qui passe tout de suite en graphique n'a pas
    // à attendre qu'une fenêtre du texte change de taille.
    fenetre->Exige_fenetre();
    Installe_backend(fenetre.get());
    return true;
}

BACKEND* Adjoint(const char* nom, BACKEND& texte, int descripteur_signaux, std::int64_t (*echeance_clavier)()) {
    // Même sans affichage : le haut-parleur passe par l'audio SDL.
    std::string erreur;
    std::unique_ptr<FENETRE> f = FENETRE::Cree(nom, false, erreur);
    if (!f) return nullptr;
    static COMPOSE compose(texte, std::move(f), {descripteur_signaux}, echeance_clavier);
    return &compose;
}

}  // namespace

const ENTREES_MODULE& Entrees_module() {
    static const ENTREES_MODULE entrees{VERSION_MODULE, Installe_seule, Adjoint};
    return entrees;
}

}  // namespace pc::fenetre
