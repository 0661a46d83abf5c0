// Un seul programme à la fois sur les fichiers d'un usager : un verrou pris au
// choix de l'usager, tenu jusqu'au choix d'un autre ou à la fin du processus.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

// Vrai si l'usager est à ce programme (verrou pris, ou déjà tenu) ; faux s'il
// est ouvert ailleurs ou si le verrou ne peut pas être pris, detenteur disant
// quel processus (0 ou moins : inconnu). Là où rien ne peut s'écrire (dossier
// en lecture seule), aucun verrou n'est posé, rien ne sera écrit et l'usager
// est rendu.
bool Prend_usager(const ecran::TEXTE& usager, long& detenteur);
// Avant d'écrire : le verrou tient-il encore ? Son fichier effacé ou remplacé,
// il est repris sous son nom ; faux si un autre programme l'y tient déjà.
bool Usager_toujours_tenu(long& detenteur);
void Lache_usager();

// « Usager ABC déjà ouvert ailleurs (processus 1234) », en page 437.
ecran::TEXTE Texte_usager_tenu(const ecran::TEXTE& usager, long detenteur);

}  // namespace comptes
