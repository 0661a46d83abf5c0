// Sans terminal, les façons d'être prié de finir passent toutes par la fermeture de la
// fenêtre, pour que le programme range ses fichiers : SIGHUP et SIGQUIT comme SIGTERM et
// SIGINT (que SDL change déjà en fermeture), et la connexion perdue avec l'affichage.
#pragma once

namespace pc::fenetre {

// Après l'ouverture de la vidéo de SDL, une fois.
void Relaie_signaux_de_fin();

// Après la création de la première fenêtre (la bibliothèque X est alors chargée).
void Surveille_perte_affichage();

// Vrai une fois l'affichage perdu : la fenêtre ne se détruit plus, elle n'existe plus.
bool Affichage_perdu();

}  // namespace pc::fenetre
