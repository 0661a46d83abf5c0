// Mise en service du pilote fenêtre par le démarrage de la plate-forme.
#pragma once
#include <string>

namespace pc::fenetre {

// Sans terminal : la fenêtre montre le texte comme le graphique. Faux, avec la raison
// en français, sans affichage ou sans police.
bool Installe(const char* nom, std::string& raison);

// Le pilote du terminal déjà en service garde le texte ; le graphique ira à une fenêtre
// si l'environnement annonce un affichage, les touches viendront des deux, et le
// haut-parleur sonnera par l'audio SDL.
// descripteur_signaux : lisible quand le terminal a un signal à traiter (Ctrl+Z, taille).
void Adjoint_au_terminal(const char* nom, int descripteur_signaux);

}  // namespace pc::fenetre
