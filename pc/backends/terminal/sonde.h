// Ce que le terminal dit de lui quand on le lui demande : attributs (DA1), protocole
// d'image kitty, taille d'une case en pixels.
#pragma once
#include <string>

namespace pc::terminal {

struct REPONSES {
    bool attributs = false;  // la réponse DA1 est venue : toutes les autres l'ont précédée
    bool sixel = false;      // attribut 4
    bool kitty = false;
    int largeur_case = 0, hauteur_case = 0;  // 0 : pas de réponse
};

// Les questions ; DA1 en dernier, puisque tous les terminaux y répondent et dans l'ordre.
std::string Questions(bool kitty);

// Retire d'octets les réponses complètes et les note ; le reste (des touches tapées
// entre-temps) y reste dans l'ordre. Une réponse commencée reste aussi, pour la suite.
void Extrait_reponses(std::string& octets, REPONSES& reponses);

}  // namespace pc::terminal
