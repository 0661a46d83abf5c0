// Coches, soldes et rapprochement.
#pragma once
#include "comptes/donnees/trois_soldes.h"

namespace comptes {

extern SOLDES soldes;

// Recalcule les trois soldes et le fanion de suite de chaque opération, écrit les soldes.
void Calcule_soldes();
void Coche();      // F3
void Rapproche();  // F6

}  // namespace comptes
