// Saisie, modification, insertion et suppression des opérations.
#pragma once
#include "comptes/donnees/operation.h"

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
// sauve pas ; elle sort du registre (l'écran n'est pas redessiné). Si la fin n'a pas
// lieu (rien n'a pu s'écrire), elle y revient telle quelle et la saisie continue.
struct INSERTION_RETIREE {
    int place = 0;  // 0 : aucune
    OPERATION operation{};
};
INSERTION_RETIREE Retire_insertion_ouverte();
void Remet_insertion(const INSERTION_RETIREE& retiree);

}  // namespace comptes
