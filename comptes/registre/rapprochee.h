// Une opération rapprochée (@) est sur un relevé : la changer se confirme d'abord.
#pragma once

namespace comptes {

// Vrai si l'opération courante n'est pas rapprochée, ou si l'on confirme par O
// « Opération rapprochée : la modifier (O/N) ? ».
bool Retouche_permise();

}  // namespace comptes
