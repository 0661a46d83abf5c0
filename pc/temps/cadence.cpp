#include "pc/temps/cadence.h"

#include <algorithm>

#include "pc/backend.h"

namespace pc {
namespace {

std::int64_t modele_us = -1;  // horloge du modèle ; -1 : pas encore calée
std::uint64_t operations = 0;

// Dort jusqu'à l'instant fin du temps réel, ou jusqu'à ce que pret() soit vrai.
void Attend_jusqu_a(std::int64_t fin, bool (*pret)()) {
    BACKEND& b = Backend();
    for (std::int64_t reste = fin - b.Temps_us(); reste > 0; reste = fin - b.Temps_us()) {
        if (pret && pret()) return;
        Rafraichit_et_attend(reste);
    }
}

}  // namespace

void Cadence_charge(std::int64_t microsecondes) {
    std::int64_t maintenant = Backend().Temps_us();
    // Un modèle en retard sur le temps réel repart de maintenant : pas de rattrapage en rafale.
    if (modele_us < maintenant) modele_us = maintenant;
    modele_us += microsecondes;
    ++operations;
}

void Cadence_rattrape() { Attend_jusqu_a(modele_us, nullptr); }

std::int64_t Cadence_avance_us() { return std::max<std::int64_t>(0, modele_us - Backend().Temps_us()); }

std::uint64_t Cadence_operations() { return operations; }

void Cadence_scrute(SCRUTATION& s, bool (*pret)()) {
    BACKEND& b = Backend();
    std::int64_t maintenant = b.Temps_us();
    std::int64_t fin = std::max(modele_us, maintenant);
    // Deux scrutations à la suite sans travail entre elles : seul l'extérieur peut avoir
    // changé quelque chose, on l'attend en dormant plutôt qu'en tournant.
    bool oisive = s.instant >= 0 && s.instant <= maintenant && s.operations == operations;
    if (oisive) fin = std::max(fin, s.instant + TRANCHE_SCRUTATION_US);
    if (fin > maintenant) {
        Attend_jusqu_a(fin, pret);
    } else {
        Rafraichit_et_attend(0);  // simple relevé des entrées
    }
    s.instant = b.Temps_us();
    s.operations = operations;
}

void Reinitialise_cadence() {
    modele_us = -1;
    operations = 0;
}

}  // namespace pc
