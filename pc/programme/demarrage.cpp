#include "pc/programme/demarrage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/backends/fenetre/affichage_annonce.h"
#include "pc/backends/fenetre/installe.h"
#include "pc/backends/terminal/terminal.h"
#include "pc/graphique/choix_graphique.h"
#include "pc/texte/ecran_texte.h"

namespace pc {

void Demarre(const char* nom) {
    Reinitialise_ecran();  // cases blanches sur noir, comme à l'allumage
    std::string raison;
    // Le texte va au terminal quand il y en a un, le graphique à une fenêtre quand il y a
    // un affichage ; sans terminal, la fenêtre montre tout.
    if (terminal::Installe(nom, raison)) {
        const auto sorties =
            Sorties_graphiques(fenetre::Affichage_annonce(), std::getenv("PC_GRAPHIQUE"), terminal::Genre());
        auto permise = [&](SORTIE_GRAPHIQUE s) { return std::ranges::find(sorties, s) != sorties.end(); };
        terminal::Permet_graphique(permise(SORTIE_GRAPHIQUE::TERMINAL));
        fenetre::Adjoint_au_terminal(nom, terminal::Descripteur_signaux(), terminal::Echeance_clavier_us,
                                     permise(SORTIE_GRAPHIQUE::FENETRE));
        return;
    }
    std::string raison_fenetre;
    if (fenetre::Installe(nom, raison_fenetre)) return;
    Dit_impossible_de_demarrer(nom, raison + ", et " + raison_fenetre);
    std::exit(1);
}

}  // namespace pc
