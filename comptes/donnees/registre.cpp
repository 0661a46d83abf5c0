/*
 * Defines the single register, account list and file state, and empties them together.
 */
#include "comptes/donnees/registre.h"

#include "comptes/donnees/verrou_usager.h"

namespace comptes {

REGISTRE registre;
LISTE_COMPTES liste;
ETAT_FICHIER etat_fichier;

void Vide_operation(int i) { Vide(Operation(i)); }

void Reinitialise_donnees() {
    // Every slot, since lowering nombre alone would leave old operations in memory.
    for (int i = 1; i <= MAX_OPERATIONS; ++i) Vide_operation(i);
    registre.nombre = 0;
    liste = LISTE_COMPTES{};
    etat_fichier = ETAT_FICHIER{};
    Lache_usager();  // aucun usager n'est encore choisi
}

}  // namespace comptes
