// Le casse-briques.
#include "JEU.h"
#include "MAIN.h"
#include "briques/usage.h"
#include "pc/programme/demarrage.h"
#include "pc/programme/ligne_commande.h"

// Looks for --partie before the general command line reading, which may return a status that ends
// the program before Demarre is called.
int main(int argc, char** argv) {
    const bool partie = pc::Prend_option(argc, argv, "--partie");
    if (auto statut = pc::Lit_ligne_commande(argc, argv, briques::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("briques");
    if (partie) briques::Joue_partie_complete();
    briques::Joue_briques();
}
