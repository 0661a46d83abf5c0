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

// Le symbole nom (fonction ou variable) dans s ; s'il manque, raison le dit
// (« libcairo.so.2 sans cairo_paint »).
template <class T>
void Charge_symbole(void* bibliotheque, const char* nom_bibliotheque, const char* nom, T& s, std::string& raison) {
    s = reinterpret_cast<T>(Symbole(bibliotheque, nom));
    if (!s) raison = std::string(nom_bibliotheque) + " sans " + nom;
}

}  // namespace pc
