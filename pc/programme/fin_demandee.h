// Fin demandée du dehors (terminal fermé, fenêtre fermée, SIGTERM) : le programme
// peut alors finir à sa façon, comme si l'utilisateur l'avait demandé, ou refuser de
// finir tant que ce qu'il tient n'est rangé nulle part.
#pragma once
#include <cstdint>

namespace pc {

// Ce que rend un gestionnaire qui n'a pas terminé le programme lui-même.
enum class SUITE_FIN {
    FINIR,   // le pilote finit à sa façon
    RESTER,  // rien n'a pu être rangé : la fin est levée, le programme continue
};

// temoin : quelqu'un voit l'écran et peut agir (terminal vivant, fenêtre ouverte) ;
// sinon (terminal perdu, affichage perdu), le gestionnaire ne doit attendre aucune touche.
using GESTIONNAIRE_FIN = SUITE_FIN (*)(bool temoin);

// Le programme dit quoi faire ; nullptr rend le comportement du pilote.
void Installe_gestionnaire_fin(GESTIONNAIRE_FIN gestionnaire);

// Un gestionnaire attend-il ? Sûr dans un gestionnaire de signal : le pilote y
// décide de différer la fin jusqu'à son attente d'entrée plutôt que de mourir.
bool Fin_prise_en_main();

// Appelé par un pilote, hors de tout gestionnaire de signal (depuis son attente
// d'entrée par exemple). Le gestionnaire finit d'ordinaire par Termine. S'il rend
// FINIR (ou s'il n'y en a pas), il ne sert plus et le pilote finit à sa façon ;
// s'il rend RESTER, il reste en place pour la fin suivante et le pilote reprend.
SUITE_FIN Fin_demandee(bool temoin = true);

// Personne ne voit l'écran : redemande la fin, en dormant entre deux essais (dort_us
// est le sommeil du pilote), jusqu'à ce que le gestionnaire accepte de finir. Rend
// alors la main au pilote, qui finit à sa façon.
void Fin_sans_temoin(void (*dort_us)(std::int64_t microsecondes));

}  // namespace pc
