// Banc du rythme du casse-briques : passes par seconde, vitesse de la balle et processeur
// consommé, mur plein puis mur vide, en temps réel (sans affichage).
// Usage : bench_briques [secondes par mesure, 3 par défaut]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "MAIN.h"
#include "pc/backend.h"
#include "pc/bios.h"
#include "pc/graphique.h"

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

double Processeur_s() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Un joueur parfait : une flèche par passe pour garder la raquette sous la balle.
void Suit_la_balle(const briques::PARTIE& p) {
    int milieu = p.raquette.Valeur_X() + 30;
    if (milieu < p.balle.Valeur_X() - 5) pc::Clavier_depose(0x4D00);
    if (milieu > p.balle.Valeur_X() + 5) pc::Clavier_depose(0x4B00);
}

// La balle avance d'un pas (±1, ±3) par passe tant qu'elle vole.
void Mesure(const char* titre, briques::PARTIE& p, double secondes) {
    p.balle.Fixe_deplacement(1, -3);
    auto debut = std::chrono::steady_clock::now();
    double cpu0 = Processeur_s();
    long passes = 0;
    std::chrono::duration<double> ecoule{};
    while ((ecoule = std::chrono::steady_clock::now() - debut).count() < secondes) {
        Suit_la_balle(p);
        briques::Passe(p);
        ++passes;
    }
    double cpu = Processeur_s() - cpu0;
    double par_s = passes / ecoule.count();
    std::printf("%-10s %7.1f passes/s  balle %6.1f px/s  processeur %5.1f %%\n", titre, par_s,
                par_s * std::sqrt(10.0), 100 * cpu / ecoule.count());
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
