// F9 : l'aide par-dessus le registre, jusqu'à une touche.
#pragma once

namespace comptes {

// Montre les touches, les marques et les soldes ; une touche rend le registre tel quel.
void Montre_aide();

}  // namespace comptes
