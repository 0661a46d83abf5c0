#include "pc/backends/fenetre/installe.h"

#include <memory>

#include "pc/backends/fenetre/compose.h"
#include "pc/backends/fenetre/fenetre.h"

namespace pc::fenetre {

bool Installe(const char* nom, std::string& raison) {
    if (!FENETRE::Affichage_annonce()) {
        raison = "aucun affichage n'est annoncé (DISPLAY est vide)";
        return false;
    }
    static std::unique_ptr<FENETRE> fenetre = FENETRE::Cree(nom, true, raison);
    if (!fenetre) return false;
    if (!fenetre->Graphique_possible()) {
        raison = "l'affichage ne répond pas";
        return false;
    }
    // Sans terminal, la fenêtre est le seul clavier : elle doit exister dès maintenant.
    if (!fenetre->Ouvre_texte()) {
        raison = std::string("la fenêtre ne s'ouvre pas (") + SDL_GetError() + ")";
        return false;
    }
    Installe_backend(fenetre.get());
    return true;
}

bool Affichage_annonce() { return FENETRE::Affichage_annonce(); }

void Adjoint_au_terminal(const char* nom, int descripteur_signaux, std::int64_t (*echeance_clavier)(),
                         bool fenetre_permise) {
    // Même sans affichage : le haut-parleur passe par l'audio SDL.
    std::string erreur;
    std::unique_ptr<FENETRE> f = FENETRE::Cree(nom, false, erreur);
    if (!f) return;
    static COMPOSE compose(Backend(), std::move(f), {descripteur_signaux}, echeance_clavier, fenetre_permise);
    Installe_backend(&compose);
}

}  // namespace pc::fenetre
