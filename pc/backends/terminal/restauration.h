// Remise en état du terminal à toute sortie, signaux compris (fin, plantage, arrêt, reprise).
#pragma once
#include <string>

#include <termios.h>

namespace pc::terminal {

// fd : le terminal ; origine : ses réglages avant nous ; octets : ce qui rend l'écran,
// le curseur et les couleurs. Installe les gestionnaires de signaux.
void Prepare_restauration(int fd, const termios& origine, std::string octets);

// Le terminal est à nous (réglages et écran) : il faudra le rendre.
void Marque_pris();

// Rend le terminal s'il est pris ; sûr dans un gestionnaire de signal.
void Rend_terminal();

// Descripteur lisible quand un signal demande un redessin (taille, reprise) : à surveiller
// avec le clavier pour que l'attente se réveille.
int Descripteur_evenements();
void Vide_evenements();

// Lus une fois, remis à faux.
bool Taille_changee();
bool Reprise();

// Le signal (TERM, HUP, INT ou QUIT) d'une fin que le programme a pris en main, 0 sinon.
int Fin_differee();

// La fin différée est confiée au programme, qui peut montrer l'écran et attendre une
// touche : l'écran se remet à écrire, une nouvelle demande se diffère de nouveau, mais
// le terminal se rend encore sans attendre s'il finit.
void Leve_fin_differee();
// Il a refusé de finir : le terminal redevient ordinaire.
void Fin_refusee();

}  // namespace pc::terminal
