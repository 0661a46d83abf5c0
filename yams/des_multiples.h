// Les poignées de dés sans ordre (0 à 5 dés) : une étape de tour se calcule sur elles,
// 462 en tout dont 252 mains de cinq, plutôt que sur les 7776 lancers rangés.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "yams/regles.h"

namespace yams::expert {

struct POIGNEE {
    std::array<std::uint8_t, 7> nombre{};  // par face 1 à 6
    int taille = 0;
    std::array<int, 7> plus{};   // la poignée avec un dé de cette face en plus, -1 à cinq dés
    std::array<int, 7> moins{};  // avec un dé de cette face en moins, -1 si elle n'en a pas
};

class POIGNEES {
public:
    POIGNEES();
    const std::vector<POIGNEE>& Toutes() const { return toutes; }
    // Rangées par taille croissante : la vide d'abord, les mains de cinq à la fin.
    int Nombre() const { return static_cast<int>(toutes.size()); }
    int Premiere_main() const { return premiere_main; }
    int Indice(const std::array<std::uint8_t, 7>& nombre) const;
    int Indice(const DES& des) const;
    DES Des(int indice) const;  // une main de cinq, faces croissantes

private:
    std::vector<POIGNEE> toutes;
    std::vector<int> par_cle;
    int premiere_main = 0;
};

const POIGNEES& Poignees();

}  // namespace yams::expert
