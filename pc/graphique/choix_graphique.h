// Où va l'image du mode graphique : fenêtre, terminal, ou nulle part (pas de matériel).
#pragma once
#include <vector>

namespace pc {

enum class SORTIE_GRAPHIQUE { FENETRE, TERMINAL };

// Ce que le terminal de contrôle peut montrer.
enum class GENRE_TERMINAL { AUCUN, TEXTE_SEUL, IMAGES };

// Les sorties à essayer dans l'ordre, la première qui s'ouvre l'emporte ; vide : initgraph
// échoue comme sur un PC sans carte graphique. choix : la valeur de PC_GRAPHIQUE
// (fenetre, terminal, aucun ; nul ou autre chose : au mieux). Sans terminal, la fenêtre
// montre tout et reste seule.
std::vector<SORTIE_GRAPHIQUE> Sorties_graphiques(bool affichage_annonce, const char* choix, GENRE_TERMINAL terminal);

}  // namespace pc
