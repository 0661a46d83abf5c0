// Pilote composé : le texte au terminal, le graphique à la fenêtre, les touches des deux.
// Pour un programme lancé d'un terminal quand il y a aussi un affichage.
#pragma once
#include <memory>
#include <vector>

#include "pc/backend.h"
#include "pc/backends/fenetre/fenetre.h"
#include "pc/backends/fenetre/reveil.h"

namespace pc::fenetre {

class COMPOSE : public BACKEND {
public:
    // texte : le pilote du terminal de contrôle ; la fenêtre ouverte se réveille quand on
    // y tape, ou quand l'un des descripteurs_texte (ses signaux) devient lisible, et au
    // plus tard à echeance_texte() (temps de texte, -1 : aucune) pour trancher un Échap.
    COMPOSE(BACKEND& texte, std::unique_ptr<FENETRE> graphique, std::vector<int> descripteurs_texte = {},
            std::int64_t (*echeance_texte)() = nullptr);

    void Presente_texte(const ECRAN_TEXTE& ecran) override { texte.Presente_texte(ecran); }
    void Attend_entree(std::int64_t delai_us) override;
    std::int64_t Temps_us() override { return texte.Temps_us(); }
    INSTANT Maintenant() override { return texte.Maintenant(); }
    void Sonnerie() override { texte.Sonnerie(); }
    void Sortie_standard(std::string_view cp437) override { texte.Sortie_standard(cp437); }
    [[noreturn]] void Termine(int statut) override;
    bool Graphique_possible() override { return fenetre->Graphique_possible(); }
    void Ouvre_graphique() override { fenetre->Ouvre_graphique(); }
    void Presente_graphique(const std::uint8_t* pixels) override { fenetre->Presente_graphique(pixels); }
    void Ferme_graphique() override { fenetre->Ferme_graphique(); }
    void Haut_parleur(double frequence) override { fenetre->Haut_parleur(frequence); }
    COMMANDES_TENUES Commandes_tenues() override { return fenetre->Commandes_tenues(); }

private:
    std::int64_t Delai_fenetre(std::int64_t delai_us);

    BACKEND& texte;
    std::unique_ptr<FENETRE> fenetre;
    std::vector<int> descripteurs;
    std::int64_t (*echeance_texte)();
    std::unique_ptr<REVEIL> reveil;  // créé à la première attente fenêtre ouverte
};

}  // namespace pc::fenetre
