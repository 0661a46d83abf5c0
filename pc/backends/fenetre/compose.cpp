#include "pc/backends/fenetre/compose.h"

#include <algorithm>
#include <cstdlib>

#include "pc/texte/bios.h"

namespace pc::fenetre {

COMPOSE::COMPOSE(BACKEND& t, std::unique_ptr<FENETRE> f, std::vector<int> d, std::int64_t (*e)())
    : texte(t), fenetre(std::move(f)), descripteurs(std::move(d)), echeance_texte(e) {}

// Un Échap tapé au terminal n'y laisse rien à lire : seul le délai le tranche, et la
// fenêtre, qui ne guette que les descripteurs, dormirait sans cela jusqu'à la touche suivante.
std::int64_t COMPOSE::Delai_fenetre(std::int64_t delai_us) {
    std::int64_t echeance = echeance_texte ? echeance_texte() : -1;
    if (echeance < 0) return delai_us;
    std::int64_t reste = std::max<std::int64_t>(0, echeance - texte.Temps_us());
    return delai_us < 0 ? reste : std::min(delai_us, reste);
}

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
    fenetre->Attend(Delai_fenetre(delai_us), reveil.get());
    texte.Attend_entree(0);
}

void COMPOSE::Termine(int statut) {
    reveil.reset();
    fenetre->Rend();
    texte.Termine(statut);
    std::exit(statut);  // un pilote texte ne revient pas ; au cas où
}

}  // namespace pc::fenetre
