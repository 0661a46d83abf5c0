// Banc du pilote fenêtre (hors des essais) : coût du dessin d'une image texte et de la
// conversion d'une image graphique ; avec un affichage, cadence réelle des présentations
// d'une boucle qui redessine sans arrêt, et processeur pendant une attente de touche.
// Usage : bench_fenetre   (DISPLAY pour la seconde partie, p.ex. sous Xvfb)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "pc/backends/fenetre/fenetre.h"
#include "pc/backends/fenetre/rendu.h"
#include "pc/texte/ecran_texte.h"

namespace {

using HORLOGE = std::chrono::steady_clock;

// Each call to f is timed on its own, then the durations are sorted and the middle one returned,
// so a few slow runs do not shift the result. With n = 201 the index is 100, leaving 100 values on
// either side. n must be at least 1, since d[0] does not exist in an empty vector.
template <typename F>
double Mediane_us(int n, F f) {
    std::vector<double> d;
    for (int i = 0; i < n; ++i) {
        auto t0 = HORLOGE::now();
        f();
        d.push_back(std::chrono::duration<double, std::micro>(HORLOGE::now() - t0).count());
    }
    std::sort(d.begin(), d.end());
    return d[d.size() / 2];
}

// Processor time used by the process, not elapsed time: a sleeping wait adds almost nothing. Only
// the difference between two readings is meaningful.
double Processeur_s() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Couts_de_dessin() {
    std::string erreur;
    std::optional<pc::fenetre::POLICE> p = pc::fenetre::Police_console(16, erreur);
    if (!p) {
        std::printf("%s\n", erreur.c_str());
        return;
    }
    pc::Reinitialise_ecran();
    std::vector<std::uint32_t> argb(640 * 480);
    std::vector<std::uint8_t> indices(640 * 480, 9);
    double texte = Mediane_us(201, [&] { pc::fenetre::Dessine_texte(pc::Ecran(), *p, {}, argb.data()); });
    double graphique = Mediane_us(201, [&] { pc::fenetre::Convertit_indexe(indices.data(), indices.size(), argb.data()); });
    std::printf("dessin d'une image texte 80x25 : %.0f µs (médiane de 201)\n", texte);
    std::printf("conversion d'une image graphique 640x480 : %.0f µs (médiane de 201)\n", graphique);
}

void Cadence_affichee() {
    std::string erreur;
    auto f = pc::fenetre::FENETRE::Cree("bench_fenetre", false, erreur);
    if (!f || !f->Graphique_possible()) {
        std::printf("pas d'affichage : cadence non mesurée\n");
        return;
    }
    // f keeps ownership and only its raw pointer is installed, so the backend must be reset to
    // nullptr before f is destroyed on return.
    pc::Installe_backend(f.get());
    std::vector<std::uint8_t> pixels(640 * 480, 0);
    f->Ouvre_graphique();
    std::printf("rendu SDL : %s\n", f->Nom_rendu().c_str());
    const double c0 = Processeur_s();
    auto fin = HORLOGE::now() + std::chrono::seconds(2);
    long appels = 0;
    while (HORLOGE::now() < fin) {
        // One pixel is rewritten per pass, so the buffer keeps changing. The position wraps after
        // 307200 passes and the value after 256: pass 300 writes 44 at index 300.
        pixels[appels % pixels.size()] = static_cast<std::uint8_t>(appels);
        f->Presente_graphique(pixels.data());
        f->Attend_entree(0);
        ++appels;
    }
    // Requests and images shown are counted separately; the rate divides the latter by the loop's
    // nominal 2 s.
    std::printf("boucle sans délai, 2 s : %ld présentations demandées, %llu images montrées (%.1f par seconde)\n",
                appels, static_cast<unsigned long long>(f->Images_presentees()), f->Images_presentees() / 2.0);
    const double c1 = Processeur_s();
    f->Attend_entree(2000000);
    std::printf("attente d'une touche, 2 s : %.3f s de processeur (boucle : %.2f s)\n", Processeur_s() - c1, c1 - c0);
    f->Rend();
    pc::Installe_backend(nullptr);
}

}  // namespace

int main() {
    Couts_de_dessin();
    Cadence_affichee();
}
