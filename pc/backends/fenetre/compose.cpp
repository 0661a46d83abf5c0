#include "pc/backends/fenetre/compose.h"

#include <cstdlib>

#include "pc/bios.h"

namespace pc::fenetre {

COMPOSE::COMPOSE(BACKEND& t, std::unique_ptr<FENETRE> f, std::vector<int> d)
    : texte(t), fenetre(std::move(f)), descripteurs(std::move(d)) {}

void COMPOSE::Attend_entree(std::int64_t delai_us) {
    if (!fenetre->Ouverte()) {
        texte.Attend_entree(delai_us);
        return;
    }
    // Fenêtre ouverte : on dort dans la fenêtre, que le terminal réveille quand on y tape.
    std::uint32_t avant = Clavier_depots();
    texte.Attend_entree(0);
    if (Clavier_depots() != avant) {
        fenetre->Attend(0, nullptr);
        return;
    }
    if (!reveil) reveil = std::make_unique<REVEIL>(descripteurs);
    fenetre->Attend(delai_us, reveil.get());
    texte.Attend_entree(0);
}

void COMPOSE::Termine(int statut) {
    reveil.reset();
    fenetre->Rend();
    texte.Termine(statut);
    std::exit(statut);  // un pilote texte ne revient pas ; au cas où
}

}  // namespace pc::fenetre
