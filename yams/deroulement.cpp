#include "yams/deroulement.h"

#include "ecran/ecran.h"
#include "pc/texte/console.h"
#include "yams/affichage.h"
#include "yams/dialogues.h"
#include "yams/ordinateur.h"

namespace yams {
namespace {

void Tour_humain(PARTIE& partie) {
    Premier_lancer(partie);
    Demande_combien(partie);
    Demande_case(partie);
    partie.decompte = Regroupe(partie.des);
}

void Joue_tour(PARTIE& partie) {
    Efface_ligne(23);
    pc::Va_xy(Colonne_joueur(partie.joueur) - 1, 23);
    pc::Ecrit_console(partie.Nom(partie.joueur));
    if (partie.Tour_de_l_ordinateur()) {
        Premier_lancer(partie);
        partie.decompte = Regroupe(partie.des);
        Tour_ordinateur(partie);
    } else {
        Tour_humain(partie);
    }
    Marque(partie.feuille, partie.decompte, partie.case_jouee, partie.joueur);
    Affiche_scores(partie);
}

// Un passage de la boucle : le joueur suivant joue, sauf si sa feuille est pleine.
void Passe_au_suivant(PARTIE& partie) {
    partie.joueur = partie.joueur % partie.nb_joueurs + 1;
    partie.nb_lancers = 0;
    if (Partie_finie(partie.feuille, partie.nb_joueurs)) {
        partie.joueur = 0;
        partie.fin_partie = true;
        return;
    }
    // Qui a fini plus tôt laisse jouer seul celui qui a gagné un tour par un second Yam.
    if (partie.feuille(FIN_FEUILLE, partie.joueur) == 2) return;
    Joue_tour(partie);
}

}  // namespace

void Joue_partie(PARTIE& partie) {
    Nouvelle_partie(partie);
    Ecran_aide();
    Dessine_feuille();
    Demande_joueurs(partie);
    pc::Va_xy(1, 23);
    partie.fin_partie = false;
    partie.joueur = 0;
    while (!partie.fin_partie) Passe_au_suivant(partie);
    Annonce_gagnant(partie);
}

void Joue_yams() {
    ecran::Couleurs(11, 0);  // une seule fois : les parties suivantes gardent les couleurs laissées
    PARTIE partie;
    do Joue_partie(partie);
    while (Demande_rejouer());
}

}  // namespace yams
