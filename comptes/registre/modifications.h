// Ce que le registre a reçu depuis son ouverture ou sa dernière sauvegarde, et F2 qui
// demande alors s'il faut l'enregistrer plutôt que de le perdre sans un mot.
#pragma once
#include "comptes/donnees/sauvetage.h"

namespace comptes {

void Note_modification();
bool Modifications_en_attente();
void Oublie_modifications();

// F2 : avec des modifications, « Enregistrer les modifications (O/N) ? » en ligne 25 ;
// O sauve puis choisit l'usager, N choisit l'usager sans sauver, Échap ne fait rien.
void Change_usager();

// Sauve le compte ouvert ; si rien n'a pu s'écrire nulle part (disque plein
// jusqu'au dossier de sauvetage), le dit en ligne 25 jusqu'à une touche et rend
// faux : le registre reste ouvert tel quel, l'usager fait de la place et ressaie.
bool Sauve_ou_dit();

// L'avis de Sauve_ou_dit, pour une sauvegarde qui n'a rien pu écrire.
void Dit_rien_d_ecrit(const REGISTRE_NON_SAUVE& echec);

}  // namespace comptes
