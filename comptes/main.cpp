#include "comptes/commandes.h"
#include "pc/demarrage.h"
#include "pc/programme.h"

int main() {
    pc::Demarre("comptes");
    comptes::Comptes();
    pc::Termine(0);
}
