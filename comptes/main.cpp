#include "comptes/registre/commandes.h"
#include "comptes/sorties/ligne_commande.h"
#include "comptes/usage.h"
#include "pc/programme/demarrage.h"
#include "pc/programme/programme.h"

int main(int argc, char** argv) {
    // Les commandes d'export d'abord, puis --help et --version : rien ne demande de terminal.
    if (auto statut = comptes::Ligne_commande_export(argc, argv)) return *statut;
    if (auto statut = pc::Lit_ligne_commande(argc, argv, comptes::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("comptes");
    comptes::Comptes();
    pc::Termine(0);
}
