// Pilote terminal : la page affichée dans un terminal texte, le clavier par ses séquences.
#pragma once
#include <cstdint>
#include <string>

#include "pc/graphique/choix_graphique.h"

namespace pc::terminal {

// Met le pilote terminal en service sur le terminal de contrôle du processus.
// Faux, avec la raison en français, quand il n'y en a pas d'utilisable.
bool Installe(const char* nom, std::string& raison);

// Descripteur lisible quand un signal (taille, reprise après Ctrl+Z, fin) attend d'être
// traité par l'attente d'entrée : un autre pilote qui attend à sa place le surveille.
int Descripteur_signaux();

// Instant (Temps_us) où les octets en suspens (un Échap seul) seront tranchés, -1 s'il
// n'y en a pas : un autre pilote qui attend à sa place rend la main au plus tard alors.
std::int64_t Echeance_clavier_us();

// Ce que le terminal en service peut montrer (AUCUN : pas de pilote terminal).
GENRE_TERMINAL Genre();

// Le mode graphique peut-il s'ouvrir dans le terminal (faux au départ) ?
void Permet_graphique(bool oui);

// Octets envoyés au terminal depuis le démarrage (pour le banc de mesure).
std::uint64_t Octets_ecrits();

}  // namespace pc::terminal
