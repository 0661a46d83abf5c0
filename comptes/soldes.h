// Coches, soldes et rapprochement.
#pragma once

namespace comptes {

struct SOLDES {
    double net = 0, pointe = 0, banque = 0;
};
extern SOLDES soldes;

// Recalcule les trois soldes et le fanion de suite de chaque opération, écrit les soldes.
void Calcule_soldes();
void Coche();      // F3
void Rapproche();  // F6

}  // namespace comptes
