// briques --partie : le mur de toujours devenu une partie, avec des vies (les balles de
// réserve), un score, des murs qui se suivent un peu plus vite, une pause, et les dix
// meilleurs scores. Le jeu par défaut (MAIN) n'en sait rien.
#pragma once
#include <vector>

#include "MAIN.h"
#include "SCORES.h"

namespace briques {

struct JEU {
    PARTIE formes;
    int score = 0;
    int reserves = RESERVES;  // balles de réserve encore dessinées
    int niveau = 1;
    bool lancee = false;      // la balle vole ; sinon elle attend sur la raquette
    int coups_par_brique = 3;
};

enum class ISSUE { CONTINUE, BALLE_PERDUE, PARTIE_PERDUE, MUR_DETRUIT };

constexpr int POINTS_COUP = 10;
constexpr int POINTS_BRIQUE = 50;

// Tout dessiné, la balle posée sur la raquette, le bandeau du score en bas.
void Commence(JEU& jeu);
// Une passe : une touche au plus, les contacts comptés, la balle déplacée, puis la vie
// perdue ou le mur suivant.
ISSUE Passe_partie(JEU& jeu);
void Dessine_bandeau(const JEU& jeu);
bool Mur_detruit(const MUR& mur);
// Fin de partie : le score, le nom s'il entre aux dix meilleurs (enregistré), la liste ;
// rend vrai pour une nouvelle partie (Espace), Échap quitte.
bool Fin_de_partie(JEU& jeu);
// Remet murs, réserves et score à neuf pour une nouvelle partie.
void Recommence(JEU& jeu);
// Rend les briques et les réserves (le jeu par défaut ne le fait jamais).
void Libere(JEU& jeu);

[[noreturn]] void Joue_partie_complete();

}  // namespace briques
