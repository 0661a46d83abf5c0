// Le rythme d'une machine d'époque : chaque opération lente compte son coût en temps,
// et qui scrute (clavier, horloge) dort jusqu'à ce que le temps réel l'ait rejoint.
#pragma once
#include <cstdint>

namespace pc {

// Ajoute le coût modélisé d'une opération.
void Cadence_charge(std::int64_t microsecondes);

// Dort tant que le temps réel est en retard sur le temps modélisé.
void Cadence_rattrape();

// Avance du temps modélisé sur le temps réel (0 quand il est rejoint).
std::int64_t Cadence_avance_us();

// Opérations chargées depuis l'allumage : deux relevés égaux disent que le programme
// n'a rien fait entre-temps.
std::uint64_t Cadence_operations();

// Qui scrute un état que seul l'extérieur change (le clavier) garde sa dernière visite.
struct SCRUTATION {
    std::int64_t instant = -1;  // temps réel de la visite précédente ; -1 : aucune
    std::uint64_t operations = 0;
};
// Une scrutation ne rend la main qu'une fois le modèle rejoint ; si rien n'a été chargé
// depuis la précédente, elle laisse aussi passer une tranche de temps. Une entrée
// (pret() devenu vrai) l'interrompt.
constexpr std::int64_t TRANCHE_SCRUTATION_US = 10000;
void Cadence_scrute(SCRUTATION& scrutation, bool (*pret)());

// Oublie l'avance du modèle (machine remise à neuf).
void Reinitialise_cadence();

}  // namespace pc
