// Bibliothèques de l'hôte ouvertes à la demande : ce dont une seule commande a
// besoin (le PDF du relevé) n'est chargé qu'au moment où elle sert, et un
// programme en mode texte reste léger.
#pragma once
#include <string>

namespace pc {

// nullptr si elle ne s'ouvre pas ; raison dit pourquoi. Ouverte une fois, jamais fermée.
void* Ouvre_bibliotheque(const std::string& nom, std::string& raison);
// nullptr si elle n'a pas ce symbole.
void* Symbole(void* bibliotheque, const char* nom);

}  // namespace pc
