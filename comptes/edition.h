// Saisie, modification, insertion et suppression des opérations.
#pragma once

namespace comptes {

bool Modifie_operation();     // F8 ; vrai si confirmée jusqu'au dernier champ
bool Insere_operation();      // Ins ; l'opération ouverte est retirée si abandonnée
void Supprime_operation();
void Confirme_suppression();  // Suppr

}  // namespace comptes
