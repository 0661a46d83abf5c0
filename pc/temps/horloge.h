// Calendrier et heure du DOS, compteur de tops du BIOS (interruption 1Ah).
#pragma once
#include <cstdint>

namespace pc {

struct DATE_DOS {
    std::uint16_t an = 1980;
    std::uint8_t mois = 1;
    std::uint8_t jour = 1;
    std::uint8_t jour_semaine = 2;  // 0 dimanche
};

struct HEURE_DOS {
    std::uint8_t heure = 0, minute = 0, seconde = 0, centieme = 0;
};

DATE_DOS Date_dos();
HEURE_DOS Heure_dos();

constexpr std::uint32_t TOPS_PAR_JOUR = 0x1800B0;

// Fonction 0 : tops depuis minuit (18,2065 par seconde) ; minuit passé depuis la
// dernière lecture, indicateur que la lecture efface.
// Bon marché : l'heure de l'hôte n'est lue qu'une fois, puis le temps monotone. Le même compte relu
// sans que le programme ait rien fait entre-temps dort jusqu'au top suivant.
std::uint32_t Bios_lit_tops(bool& minuit);

// Oublie les lectures précédentes (nouvelle machine).
void Reinitialise_horloge();

}  // namespace pc
