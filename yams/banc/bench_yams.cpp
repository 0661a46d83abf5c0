// Banc : l'ordinateur remplit seul sa feuille sur beaucoup de parties semées.
// bench_yams [--expert] [parties] : moyenne, médiane et extrêmes du grand total ; avec
// --expert, la stratégie de la table, dont l'espérance s'imprime à côté.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "pc/backends/simule/simule.h"
#include "yams/cache_expert.h"
#include "yams/ordinateur.h"
#include "yams/strategie.h"

namespace {

int Partie_seule(std::uint32_t graine, yams::STRATEGIE* strategie) {
    yams::PARTIE partie;
    partie.nb_joueurs = 1;
    partie.contre_ordinateur = true;
    partie.joueur = 1;
    partie.hasard.Seme(graine);
    // Un second Yam donne un tour de plus : on joue tant qu'une case reste vide.
    while (!yams::Partie_finie(partie.feuille, 1)) {
        yams::Premier_lancer(partie);
        partie.decompte = yams::Regroupe(partie.des);
        if (strategie) yams::Tour_silencieux(partie, *strategie);
        else yams::Tour_ordinateur(partie);
        yams::Marque(partie.feuille, partie.decompte, partie.case_jouee, 1);
    }
    yams::Calcule_totaux(partie.feuille, 1);
    return partie.feuille(yams::GRAND_TOTAL, 1);
}

}  // namespace

int main(int argc, char** argv) {
    const bool expert = argc > 1 && std::strcmp(argv[1], "--expert") == 0;
    if (expert) --argc, ++argv;
    const int parties = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (parties <= 0) return 1;
    pc::simule::SIMULE simule;  // les dés se dessinent dans l'écran émulé
    std::unique_ptr<yams::STRATEGIE_EXPERTE> strategie;
    if (expert) {
        const yams::expert::TABLE& table = yams::expert::Table_expert();
        std::printf("esperance de la table %.2f\n", table.Valeur({}));
        strategie = std::make_unique<yams::STRATEGIE_EXPERTE>(table);
    }
    std::vector<int> totaux;
    totaux.reserve(parties);
    long long somme = 0;
    for (int n = 0; n < parties; ++n) {
        // Graines espacées comme des heures du jour différentes.
        totaux.push_back(Partie_seule(static_cast<std::uint32_t>(n) * 2654435761u, strategie.get()));
        somme += totaux.back();
    }
    std::sort(totaux.begin(), totaux.end());
    std::printf("parties %d  moyenne %.2f  mediane %d  min %d  max %d\n", parties,
                static_cast<double>(somme) / parties, totaux[parties / 2], totaux.front(), totaux.back());
    return 0;
}
