// Un avis sur la ligne 25 jusqu'à la touche suivante (messages.h pour un moment) :
// ce qu'il dit ne doit pas passer inaperçu.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

// Montre l'avis, attend une touche et la rend (elle ne sert pas à autre chose).
ecran::TOUCHE Avis(const ecran::TEXTE& texte);

// Après l'ouverture d'un compte : ce que l'utilisateur doit savoir de ses
// fichiers (compte sans fichier, lecture seule).
void Avis_ouverture();

// L'usager est ouvert par un autre programme, ou c'est un usager nouveau dans un
// dossier où rien ne peut s'écrire : on le dit ; Échap finit le programme (rien
// n'est ouvert, rien n'est écrit), une autre touche fait choisir un autre
// usager. Vrai si l'usager est pris par ce programme.
bool Usager_pris(const ecran::TEXTE& usager);
// La seconde moitié de Usager_pris, sans le verrou : pour un usager nouveau, avant le
// choix de son compte (qui, abandonné, ne doit rien laisser, pas même un verrou).
bool Usager_nouveau_possible(const ecran::TEXTE& usager);

}  // namespace comptes
