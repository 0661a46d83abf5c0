#include "comptes/commandes.h"
#include "comptes/usage.h"
#include "pc/demarrage.h"
#include "pc/programme.h"

int main(int argc, char** argv) {
    // La ligne de commande d'abord : elle ne demande pas de terminal.
    if (auto statut = pc::Lit_ligne_commande(argc, argv, comptes::USAGE_PROGRAMME)) return *statut;
    pc::Demarre("comptes");
    comptes::Comptes();
    pc::Termine(0);
}
