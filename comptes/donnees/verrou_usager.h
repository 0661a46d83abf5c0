// Un seul programme à la fois sur les fichiers d'un usager : un verrou pris au
// choix de l'usager, tenu jusqu'au choix d'un autre ou à la fin du processus.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

// Vrai si l'usager est à ce programme (verrou pris, ou déjà tenu) ; faux s'il
// est ouvert ailleurs, detenteur disant quel processus (0 : inconnu). Là où
// aucun verrou ne peut être posé (dossier en lecture seule), rien ne sera écrit
// et l'usager est rendu.
bool Prend_usager(const ecran::TEXTE& usager, long& detenteur);
void Lache_usager();

// « Usager ABC déjà ouvert ailleurs (processus 1234) », en page 437.
ecran::TEXTE Texte_usager_tenu(const ecran::TEXTE& usager, long detenteur);

}  // namespace comptes
