#include "comptes/commandes.h"
#include "comptes/ligne_commande.h"
#include "pc/demarrage.h"
#include "pc/programme.h"

int main(int argc, char** argv) {
    if (auto statut = comptes::Ligne_commande_export(argc, argv)) return *statut;
    pc::Demarre("comptes");
    comptes::Comptes();
    pc::Termine(0);
}
