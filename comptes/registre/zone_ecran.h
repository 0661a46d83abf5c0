// Une bande de lignes de l'écran et le curseur, gardés pour être remis tels quels
// (panneau du cumul, questions et messages de la ligne 25).
#pragma once
#include <cstdint>
#include <vector>

namespace comptes {

class ZONE_ECRAN {
public:
    // Lignes de 1 à 25, bornes comprises.
    ZONE_ECRAN(int premiere, int derniere);
    void Remet() const;

private:
    int premiere;
    std::vector<std::uint8_t> cases;
    std::uint8_t colonne_curseur, ligne_curseur, debut_curseur, fin_curseur;
};

}  // namespace comptes
