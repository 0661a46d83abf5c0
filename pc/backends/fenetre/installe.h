// Mise en service du pilote fenêtre par le démarrage de la plate-forme.
#pragma once
#include <cstdint>
#include <string>

namespace pc::fenetre {

// Sans terminal : la fenêtre montre le texte comme le graphique. Faux, avec la raison
// en français, sans affichage ou sans police.
bool Installe(const char* nom, std::string& raison);

// Le pilote du terminal déjà en service garde le texte ; le graphique ira à une fenêtre
// si l'environnement annonce un affichage, les touches viendront des deux, et le
// haut-parleur sonnera par l'audio SDL.
// descripteur_signaux : lisible quand le terminal a un signal à traiter (Ctrl+Z, taille) ;
// echeance_clavier : quand le terminal doit être relu pour trancher un Échap (-1 : jamais).
// fenetre_permise : faux, le graphique ne va jamais à une fenêtre (au terminal s'il le
// peut) ; le son passe toujours par l'audio SDL.
void Adjoint_au_terminal(const char* nom, int descripteur_signaux, std::int64_t (*echeance_clavier)(),
                         bool fenetre_permise = true);

}  // namespace pc::fenetre
