// Des lignes entières qui ont glissé vers le haut ou le bas : le terminal les déplace
// lui-même (région de défilement et index, ou insertion et suppression de lignes).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "pc/backends/terminal/rendu_etat.h"
#include "pc/backends/terminal/terminfo.h"

namespace pc::terminal {

// Les lignes haut..bas (0-based) glissent de n lignes ; celles qui se libèrent sont vides.
struct DEFILEMENT {
    int haut = 0, bas = 0, n = 0;
    bool vers_le_haut = true;
};

// Glissements plausibles de l'ombre vers la cible, les plus prometteurs d'abord.
std::vector<DEFILEMENT> Defilements_candidats(const ETAT_TERMINAL& etat, const std::array<std::uint32_t, CASES>& cible);

// La plus courte séquence qui fait ce glissement (vide si le terminal ne le sait pas) ;
// etat suit : ombre décalée, lignes libérées, curseur.
std::string Defile(const CAPACITES& capacites, ETAT_TERMINAL& etat, const DEFILEMENT& d);

}  // namespace pc::terminal
