#include "pc/demarrage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/backends/terminal/terminal.h"
#include "pc/ecran_texte.h"

namespace pc {

void Demarre(const char* nom) {
    Reinitialise_ecran();  // cases blanches sur noir, comme à l'allumage
    std::string raison;
    if (terminal::Installe(nom, raison)) return;
    // Sans terminal, c'est ici que le pilote fenêtre prendra le relais et montrera le
    // mode texte dans une fenêtre.
    std::fprintf(stderr, "%s : impossible de démarrer, %s.\n"
                         "Lancez-le depuis un terminal d'au moins 80 colonnes sur 25 lignes.\n",
                 nom, raison.c_str());
    std::exit(1);
}

}  // namespace pc
