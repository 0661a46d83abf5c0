#include "biorythme/biorythme.h"
#include "biorythme/fichier_graphique.h"
#include "biorythme/usage.h"
#include "pc/programme/demarrage.h"
#include "pc/programme/programme.h"

int main(int argc, char** argv) {
    // Le graphique dans un fichier d'abord : rien ne demande de terminal.
    if (auto statut = biorythme::Ligne_commande_fichier(argc, argv)) return *statut;
    if (auto statut = pc::Lit_ligne_commande(argc, argv, biorythme::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("biorythme");
    biorythme::Lance_biorythme();
    pc::Termine(0);
}
