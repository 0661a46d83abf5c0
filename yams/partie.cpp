/*
 * Sets up a game and rolls the dice, partie.relance choosing which ones change.
 */
#include "yams/partie.h"

#include "pc/texte/console.h"
#include "yams/affichage.h"

namespace yams {

void Nouvelle_partie(PARTIE& partie) {
    partie.feuille.Vide();
    for (std::string& nom : partie.noms_joueurs) nom.clear();
    pc::Efface_ecran();
    partie.hasard.Seme(Graine_horaire(pc::Heure_dos()));
}

void Lance_des(PARTIE& partie) {
    ++partie.nb_lancers;
    for (int i = 1; i <= NB_DES; ++i) {
        // A kept die draws nothing, so the generator advances once per rerolled die, in order from
        // 1 to 5.
        if (!partie.relance[i - 1]) continue;
        partie.des[i - 1] = partie.hasard.Tire_de();
        Dessine_de(i, partie.des[i - 1]);
    }
}

void Premier_lancer(PARTIE& partie) {
    partie.nb_lancers = 0;
    partie.relance.fill(true);
    Lance_des(partie);
}

}  // namespace yams
