#include "pc/graphique/choix_graphique.h"

#include <string_view>

namespace pc {

std::vector<SORTIE_GRAPHIQUE> Sorties_graphiques(bool affichage, const char* choix, GENRE_TERMINAL terminal) {
    using enum SORTIE_GRAPHIQUE;
    if (terminal == GENRE_TERMINAL::AUCUN) return {FENETRE};
    const std::string_view c = choix ? choix : "";
    const bool images = terminal == GENRE_TERMINAL::IMAGES;
    if (c == "aucun") return {};
    if (c == "fenetre") return {FENETRE};
    if (c == "terminal") return images ? std::vector{TERMINAL} : std::vector<SORTIE_GRAPHIQUE>{};
    // Un affichage annoncé peut ne pas répondre (DISPLAY resté d'une ancienne session) :
    // le terminal prend alors le relais.
    std::vector<SORTIE_GRAPHIQUE> sorties;
    if (affichage) sorties.push_back(FENETRE);
    if (images) sorties.push_back(TERMINAL);
    return sorties;
}

}  // namespace pc
