// Tab : la colonne des notes cède la place au solde après chaque opération, dans l'ordre
// du registre, puis revient. Ni le fichier ni le relevé n'en changent.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

bool Solde_courant_montre();
void Bascule_solde_courant();
// Au démarrage : les notes.
void Montre_les_notes();

// Le solde après l'opération i, dans les neuf colonnes d'un montant.
ecran::TEXTE Texte_solde_courant(int i);

}  // namespace comptes
