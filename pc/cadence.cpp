#include "pc/cadence.h"

#include "pc/backend.h"

namespace pc {
namespace {

std::int64_t modele_us = -1;  // horloge du modèle ; -1 : pas encore calée

}  // namespace

void Cadence_charge(std::int64_t microsecondes) {
    std::int64_t maintenant = Backend().Temps_us();
    // Un modèle en retard sur le temps réel repart de maintenant : pas de rattrapage en rafale.
    if (modele_us < maintenant) modele_us = maintenant;
    modele_us += microsecondes;
}

void Cadence_rattrape() {
    for (std::int64_t reste = modele_us - Backend().Temps_us(); reste > 0; reste = modele_us - Backend().Temps_us())
        Rafraichit_et_attend(reste);
}

void Reinitialise_cadence() { modele_us = -1; }

}  // namespace pc
