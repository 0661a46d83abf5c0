/*
 * Holds the register and account list shared by the program, and empties them together.
 */
#include "comptes/registre.h"

namespace comptes {

REGISTRE registre;
LISTE_COMPTES liste;

void Vide_operation(int i) { Vide(Operation(i)); }

void Reinitialise_donnees() {
    for (int i = 1; i <= MAX_OPERATIONS; ++i) Vide_operation(i);
    registre.nombre = 0;
    liste = LISTE_COMPTES{};
}

}  // namespace comptes
