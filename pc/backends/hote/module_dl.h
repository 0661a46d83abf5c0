// Trouve et ouvre un module de pilote (dlopen) : la fenêtre, l'image au terminal. Chacun
// n'est chargé, avec ses bibliothèques, qu'au moment où il sert.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pc::hote {

// Où chercher un module, dans l'ordre : <dossier du programme>/relatif (l'installation),
// puis construit si le programme est du dossier de construction.
std::vector<std::string> Chemins_module(const char* relatif, const char* construit);

// Le premier module des chemins qui s'ouvre et dont accepte() veut le point d'entrée nomme ;
// nul sinon, erreur dit pourquoi (vide : aucun fichier). N'écrit rien.
void* Ouvre_module(const std::vector<std::string>& chemins, const char* point_entree,
                   const std::function<bool(void*)>& accepte, std::string& erreur);

}  // namespace pc::hote
