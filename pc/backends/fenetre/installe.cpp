// Mise en service du pilote fenêtre, côté exécutable : le module (et SDL avec lui) n'est
// ouvert que quand une fenêtre ou le son sert.
#include "pc/backends/fenetre/installe.h"

#include <cstdlib>

#include "pc/backends/fenetre/affichage_annonce.h"
#include "pc/backends/fenetre/chargeur.h"

namespace pc::fenetre {
namespace {

// Le pilote du terminal, tant que le programme n'a demandé ni graphique ni son ; au premier
// besoin, le pilote composé du module prend sa place. Ceux qui ont gardé une référence à
// celui-ci (une attente en cours) passent alors par lui.
class DIFFERE : public BACKEND {
public:
    DIFFERE(const char* nom, BACKEND& texte, int descripteur_signaux, std::int64_t (*echeance_clavier)(),
            bool fenetre_permise)
        : nom(nom), texte(texte), descripteur_signaux(descripteur_signaux), echeance_clavier(echeance_clavier),
          fenetre_permise(fenetre_permise) {}

    void Presente_texte(const ECRAN_TEXTE& ecran) override { Cible().Presente_texte(ecran); }
    void Attend_entree(std::int64_t delai_us) override { Cible().Attend_entree(delai_us); }
    std::int64_t Temps_us() override { return Cible().Temps_us(); }
    INSTANT Maintenant() override { return Cible().Maintenant(); }
    void Sonnerie() override { Cible().Sonnerie(); }
    void Sortie_standard(std::string_view cp437) override { Cible().Sortie_standard(cp437); }
    [[noreturn]] void Termine(int statut) override {
        Cible().Termine(statut);
        std::exit(statut);  // un pilote ne revient pas ; au cas où
    }

    // La fenêtre d'abord, si elle est permise ; sans affichage annoncé, inutile d'ouvrir le
    // module pour apprendre qu'il n'y en a pas. Faute de fenêtre, le terminal montre l'image
    // s'il le peut (un DISPLAY resté d'une ancienne session ne répond pas).
    bool Graphique_possible() override {
        graphique = nullptr;
        if (fenetre_permise && (complet || Affichage_annonce())) {
            BACKEND* c = Complet();
            if (c && c->Graphique_possible()) graphique = c;
        }
        if (!graphique && texte.Graphique_possible()) graphique = &texte;
        return graphique != nullptr;
    }
    void Ouvre_graphique() override {
        if (graphique) graphique->Ouvre_graphique();
    }
    void Presente_graphique(const std::uint8_t* pixels) override {
        if (graphique) graphique->Presente_graphique(pixels);
    }
    void Ferme_graphique() override {
        if (graphique) graphique->Ferme_graphique();
    }
    COMMANDES_TENUES Commandes_tenues() override {
        return graphique ? graphique->Commandes_tenues() : COMMANDES_TENUES{};
    }
    // Un silence ne demande pas qu'on ouvre l'audio.
    void Haut_parleur(double frequence) override {
        if (!complet && frequence == 0) return;
        if (BACKEND* c = Complet()) c->Haut_parleur(frequence);
    }

private:
    BACKEND& Cible() { return complet ? *complet : texte; }

    // Une seule tentative : un module absent ne se cherche pas à chaque note. Le pilote
    // différé reste en service devant le composé : c'est lui qui sait où va l'image.
    BACKEND* Complet() {
        if (complet || essaye) return complet;
        essaye = true;
        std::string raison;
        const ENTREES_MODULE* module = Charge_module(raison);
        if (module) complet = module->Adjoint(nom, texte, descripteur_signaux, echeance_clavier);
        return complet;
    }

    const char* nom;
    BACKEND& texte;
    int descripteur_signaux;
    std::int64_t (*echeance_clavier)();
    bool fenetre_permise;
    BACKEND* complet = nullptr;
    bool essaye = false;
    BACKEND* graphique = nullptr;  // où va l'image ouverte
};

}  // namespace

bool Installe(const char* nom, std::string& raison) {
    if (!Affichage_annonce()) {
        raison = "aucun affichage n'est annoncé (DISPLAY est vide)";
        return false;
    }
    const ENTREES_MODULE* module = Charge_module(raison);
    return module && module->Installe(nom, raison);
}

void Adjoint_au_terminal(const char* nom, int descripteur_signaux, std::int64_t (*echeance_clavier)(),
                         bool fenetre_permise) {
    static DIFFERE differe(nom, Backend(), descripteur_signaux, echeance_clavier, fenetre_permise);
    Installe_backend(&differe);
}

}  // namespace pc::fenetre
