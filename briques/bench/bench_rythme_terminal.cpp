// Banc du rythme du casse-briques dessiné par le vrai pilote (terminal, ou fenêtre) : passes
// par seconde, vitesse de la balle et processeur, mur plein. À lancer dans le terminal à
// mesurer ; le résultat va dans le fichier donné, l'écran étant pris par le jeu.
// Usage : bench_rythme_terminal FICHIER [secondes, 4 par défaut]
#include <cstdio>
#include <cstdlib>

#include "MAIN.h"
#include "pc/programme/demarrage.h"
#include "pc/graphique/graphique.h"
#include "pc/programme/programme.h"
#include "rythme.h"

int main(int argc, char** argv) {
    if (argc < 2) return 64;
    const double secondes = argc > 2 ? std::atof(argv[2]) : 4;
    pc::Demarre("bench_rythme_terminal");
    briques::PARTIE p;
    briques::Met_en_place(p);
    const briques::banc::RYTHME r = briques::banc::Mesure_rythme(p, secondes);
    pc::closegraph();
    if (std::FILE* f = std::fopen(argv[1], "w")) {
        std::fprintf(f, "%.1f passes/s  balle %.1f px/s  processeur %.1f %%\n", r.passes_par_s, r.balle_px_s,
                     r.processeur_pourcent);
        std::fclose(f);
    }
    pc::Termine(0);
}
