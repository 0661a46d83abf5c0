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
    DIFFERE(const char* nom, BACKEND& texte, int descripteur_signaux, std::int64_t (*echeance_clavier)())
        : nom(nom), texte(texte), descripteur_signaux(descripteur_signaux), echeance_clavier(echeance_clavier) {}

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

    // Sans affichage annoncé, pas de fenêtre : inutile d'ouvrir le module pour l'apprendre.
    bool Graphique_possible() override {
        if (!complet && !Affichage_annonce()) return false;
        BACKEND* c = Complet();
        return c && c->Graphique_possible();
    }
    void Ouvre_graphique() override {
        if (BACKEND* c = Complet()) c->Ouvre_graphique();
    }
    void Presente_graphique(const std::uint8_t* pixels) override {
        if (complet) complet->Presente_graphique(pixels);
    }
    void Ferme_graphique() override {
        if (complet) complet->Ferme_graphique();
    }
    // Un silence ne demande pas qu'on ouvre l'audio.
    void Haut_parleur(double frequence) override {
        if (!complet && frequence == 0) return;
        if (BACKEND* c = Complet()) c->Haut_parleur(frequence);
    }

private:
    BACKEND& Cible() { return complet ? *complet : texte; }

    // Une seule tentative : un module absent ne se cherche pas à chaque note.
    BACKEND* Complet() {
        if (complet || essaye) return complet;
        essaye = true;
        std::string raison;
        const ENTREES_MODULE* module = Charge_module(raison);
        if (module) complet = module->Adjoint(nom, texte, descripteur_signaux, echeance_clavier);
        if (complet) Installe_backend(complet);
        return complet;
    }

    const char* nom;
    BACKEND& texte;
    int descripteur_signaux;
    std::int64_t (*echeance_clavier)();
    BACKEND* complet = nullptr;
    bool essaye = false;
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

void Adjoint_au_terminal(const char* nom, int descripteur_signaux, std::int64_t (*echeance_clavier)()) {
    static DIFFERE differe(nom, Backend(), descripteur_signaux, echeance_clavier);
    Installe_backend(&differe);
}

}  // namespace pc::fenetre
