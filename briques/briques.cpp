// Le casse-briques.
#include "MAIN.h"
#include "briques/usage.h"
#include "pc/programme/demarrage.h"

int main(int argc, char** argv) {
    if (auto statut = pc::Lit_ligne_commande(argc, argv, briques::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("briques");
    briques::Joue_briques();
}
