// Saisie, modification, insertion et suppression des opérations.
#pragma once

namespace comptes {

bool Modifie_operation();     // F8 ; vrai si confirmée jusqu'au dernier champ
bool Insere_operation();      // Ins ; l'opération ouverte est retirée si abandonnée
void Supprime_operation();
void Confirme_suppression();  // Suppr

// F10 tapé dans un champ (l'opération gardée telle quelle) : la boucle finit comme pour F10.
bool F10_dans_un_champ();

// Au démarrage : ni F10 ni insertion ouverte d'une session d'avant (les essais en enchaînent).
void Reinitialise_edition();

// Une fin imposée pendant Ins : l'opération ouverte, vide ou à moitié tapée, ne se
// sauve pas ; elle sort du registre (l'écran n'est pas redessiné).
void Retire_insertion_ouverte();

}  // namespace comptes
