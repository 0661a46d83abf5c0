// Le rythme d'une machine d'époque : chaque opération lente compte son coût en temps,
// et qui scrute (clavier, horloge) dort jusqu'à ce que le temps réel l'ait rejoint.
#pragma once
#include <cstdint>

namespace pc {

// Ajoute le coût modélisé d'une opération.
void Cadence_charge(std::int64_t microsecondes);

// Dort tant que le temps réel est en retard sur le temps modélisé.
void Cadence_rattrape();

// Oublie l'avance du modèle (machine remise à neuf).
void Reinitialise_cadence();

}  // namespace pc
