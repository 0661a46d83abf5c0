#include "pc/programme/demarrage.h"
#include "pc/programme/programme.h"
#include "yams/deroulement.h"
#include "yams/usage.h"

int main(int argc, char** argv) {
    if (auto statut = pc::Lit_ligne_commande(argc, argv, yams::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("yams");
    yams::Joue_yams();
    pc::Termine(0);
}
