// Mesure du rythme du casse-briques, commune aux bancs : passes par seconde, vitesse de la
// balle et processeur, sur le pilote en service.
#pragma once
#include <chrono>
#include <cmath>
#include <ctime>

#include "MAIN.h"
#include "pc/texte/bios.h"

namespace briques::banc {

struct RYTHME {
    double passes_par_s, balle_px_s, processeur_pourcent;
};

// Un joueur parfait : une flèche par passe pour garder la raquette sous la balle.
inline void Suit_la_balle(const PARTIE& p) {
    int milieu = p.raquette.Valeur_X() + 30;
    if (milieu < p.balle.Valeur_X() - 5) pc::Clavier_depose(0x4D00);
    if (milieu > p.balle.Valeur_X() + 5) pc::Clavier_depose(0x4B00);
}

// La balle avance d'un pas (±1, ±3) par passe tant qu'elle vole.
inline RYTHME Mesure_rythme(PARTIE& p, double secondes) {
    p.balle.Fixe_deplacement(1, -3);
    auto debut = std::chrono::steady_clock::now();
    const std::clock_t cpu0 = std::clock();
    long passes = 0;
    std::chrono::duration<double> ecoule{};
    while ((ecoule = std::chrono::steady_clock::now() - debut).count() < secondes) {
        Suit_la_balle(p);
        Passe(p);
        ++passes;
    }
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double par_s = passes / ecoule.count();
    return {par_s, par_s * std::sqrt(10.0), 100 * cpu / ecoule.count()};
}

}  // namespace briques::banc
