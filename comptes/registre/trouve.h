// F5 : « Trouver : » sur la ligne 25, puis l'opération trouvée devient la courante.
#pragma once

namespace comptes {

void Trouve();
// Au démarrage : pas de texte cherché à offrir.
void Oublie_recherche();

}  // namespace comptes
