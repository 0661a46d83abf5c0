// Banc (hors essais) : un passage du jeu de briques — 160 briques redessinées, la balle
// effacée et redessinée — mesuré en temps réel de calcul et en temps modélisé d'époque.
// Usage : bench_graphique [passages]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pc/backends/simule/simule.h"
#include "pc/temps/cadence.h"
#include "pc/graphique/graphique.h"

namespace {

void Passage() {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 20; ++c) {
            // Bricks measure 32 by 25: twenty span 640 pixels, and the eighth row ends at y = 199.
            int x = 32 * c, y = 25 * r;
            pc::setcolor(pc::WHITE);
            pc::setfillstyle(pc::SOLID_FILL, r + 1);
            pc::rectangle(x, y, x + 31, y + 24);
            pc::bar(x + 1, y + 1, x + 30, y + 23);
        }
    pc::setcolor(pc::BLACK);
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    // Same radii as the ball drawn below, so the black disc covers a ball of that size.
    pc::fillellipse(320, 300, 6, 6);
    pc::setcolor(pc::WHITE);
    pc::setfillstyle(pc::SOLID_FILL, pc::GREEN);
    pc::fillellipse(321, 297, 6, 6);
}

// Takes a copy, so sorting leaves the caller's order alone. An even count yields the upper middle
// value, index 100 for 200; v must not be empty.
double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int passages = argc > 1 ? std::atoi(argv[1]) : 200;
    pc::simule::SIMULE s;
    int pilote = pc::DETECT, mode = 0;
    pc::initgraph(&pilote, &mode, "");
    std::vector<double> reel_us, modele_us;
    for (int i = 0; i < passages; ++i) {
        // Settles any modelled cost still pending, so that it is not counted in this pass.
        pc::Cadence_rattrape();
        std::int64_t virtuel = s.temps_us;
        auto debut = std::chrono::steady_clock::now();
        Passage();
        auto fin = std::chrono::steady_clock::now();
        // Waits out the cost charged by Passage, which moves temps_us forward; done after fin is
        // taken, so the wait stays out of the real time.
        pc::Cadence_rattrape();
        reel_us.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        modele_us.push_back(static_cast<double>(s.temps_us - virtuel));
    }
    std::printf("passages : %d\nmédiane du calcul réel : %.0f µs\nmédiane du temps modélisé : %.0f µs\n", passages,
                Mediane(reel_us), Mediane(modele_us));
}
