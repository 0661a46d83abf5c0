// Banc du rythme du casse-briques : passes par seconde, vitesse de la balle et processeur
// consommé, mur plein puis mur vide, en temps réel (sans affichage).
// Usage : bench_briques [secondes par mesure, 3 par défaut]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "MAIN.h"
#include "rythme.h"
#include "pc/backend.h"
#include "pc/texte/bios.h"
#include "pc/graphique/graphique.h"

namespace {

// Un pilote sans appareil qui dort vraiment : ce que coûte la machine émulée seule.
class TEMPS_REEL : public pc::BACKEND {
public:
    void Presente_texte(const pc::ECRAN_TEXTE&) override {}
    void Attend_entree(std::int64_t delai_us) override {
        ++attentes;
        if (delai_us > 0) std::this_thread::sleep_for(std::chrono::microseconds(delai_us));
    }
    std::int64_t Temps_us() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    pc::INSTANT Maintenant() override { return {2000, 1, 1, 6, 12LL * 3600 * 1000000 + Temps_us() % 1000000}; }
    void Sonnerie() override {}
    void Sortie_standard(std::string_view) override {}
    [[noreturn]] void Termine(int statut) override { std::exit(statut); }
    bool Graphique_possible() override { return true; }
    long attentes = 0;
};

void Mesure(const char* titre, briques::PARTIE& p, double secondes) {
    const briques::banc::RYTHME r = briques::banc::Mesure_rythme(p, secondes);
    std::printf("%-10s %7.1f passes/s  balle %6.1f px/s  processeur %5.1f %%\n", titre, r.passes_par_s, r.balle_px_s,
                r.processeur_pourcent);
}

}  // namespace

int main(int argc, char** argv) {
    double secondes = argc > 1 ? std::atof(argv[1]) : 3;
    TEMPS_REEL pilote;
    pc::Installe_backend(&pilote);
    briques::PARTIE p;
    briques::Met_en_place(p);
    Mesure("mur plein", p, secondes);
    // Chaque brique prend quatre coups d'une balle posée en son centre : hors jeu.
    for (auto& rangee : p.mur)
        for (briques::BRIQUE* b : rangee) {
            briques::CERCLE dedans(static_cast<std::int16_t>(b->Valeur_X() + 16), static_cast<std::int16_t>(b->Valeur_Y() + 12),
                                   6, pc::GREEN, pc::WHITE, pc::SOLID_FILL);
            while (b->Cote_touche(dedans)) {
            }
        }
    Mesure("mur vide", p, secondes);
}
