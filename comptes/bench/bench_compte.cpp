// Banc : ouverture et sauvegarde d'un compte de 600 opérations sur de vrais
// fichiers (dossier temporaire). Médianes sur 200 tours.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "comptes/tests/essais_comptes.h"

namespace {

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double Chrono_us(F&& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
}

}  // namespace

int main() {
    essais::SEANCE s("BANC");
    essais::Ecrit_fichier("BANC.$1", essais::Compte(600, [](int) { return "93"; }));
    constexpr int TOURS = 200;
    std::vector<double> ouvertures, sauvegardes;
    for (int t = 0; t < TOURS; ++t) {
        ouvertures.push_back(Chrono_us([&] { s.Execute([] { comptes::Charge_compte(1); }); }));
        sauvegardes.push_back(Chrono_us([&] { s.Execute([] { comptes::Sauve_compte(); }); }));
    }
    std::printf("Charge_compte, 600 opérations : médiane %.0f µs\n", Mediane(ouvertures));
    std::printf("Sauve_compte (copie de secours comprise, mise sur disque) : médiane %.0f µs\n", Mediane(sauvegardes));
    std::printf("nombre = %d\n", comptes::registre.nombre);
    return 0;
}
