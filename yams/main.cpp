/*
 * Reads the two mode options before the common command line, which may end the program early, then
 * starts up, plays in that mode and terminates.
 */
#include "pc/programme/demarrage.h"
#include "pc/programme/ligne_commande.h"
#include "pc/programme/programme.h"
#include "yams/deroulement.h"
#include "yams/usage.h"

int main(int argc, char** argv) {
    const bool expert = pc::Prend_option(argc, argv, "--expert");
    const bool pas_a_pas = pc::Prend_option(argc, argv, "--pas-a-pas");
    if (auto statut = pc::Lit_ligne_commande(argc, argv, yams::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("yams");
    yams::Joue_yams_en_mode(expert, pas_a_pas);
    pc::Termine(0);
}
