#include "yams/deroulement.h"

#include "ecran/ecran.h"
#include "pc/texte/console.h"
#include "yams/affichage.h"
#include "yams/dialogues.h"
#include "yams/cache_expert.h"
#include "yams/ordinateur.h"
#include "yams/pas_a_pas.h"

namespace yams {
namespace {

void Tour_humain(PARTIE& partie) {
    Premier_lancer(partie);
    Demande_combien(partie);
    Demande_case(partie);
    partie.decompte = Regroupe(partie.des);
}

// La table se calcule au premier tour de l'expert, quand le cache ne l'a pas encore.
void Previent_calcul() {
    Efface_ligne(25);
    pc::Ecrit_console(" L'ORDINATEUR APPREND A JOUER (UNE FOIS, MOINS D'UNE MINUTE)...");
    pc::Attend_ms(1);
}

STRATEGIE& Strategie(const PARTIE& partie) {
    static STRATEGIE_ORIGINE origine;
    if (!partie.expert) return origine;
    static STRATEGIE_EXPERTE experte(expert::Table_expert(Previent_calcul));
    return experte;
}

void Tour_automatique(PARTIE& partie) {
    if (!partie.expert && !partie.pas_a_pas) return Tour_ordinateur(partie);
    STRATEGIE& strategie = Strategie(partie);
    if (partie.pas_a_pas) Tour_pas_a_pas(partie, strategie);
    else Tour_silencieux(partie, strategie);
}

void Joue_tour(PARTIE& partie) {
    Efface_ligne(23);
    pc::Va_xy(Colonne_joueur(partie.joueur) - 1, 23);
    pc::Ecrit_console(partie.Nom(partie.joueur));
    if (partie.Tour_de_l_ordinateur()) {
        Premier_lancer(partie);
        partie.decompte = Regroupe(partie.des);
        Tour_automatique(partie);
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

void Joue_yams() { Joue_yams_en_mode(false, false); }

void Joue_yams_en_mode(bool expert, bool pas_a_pas) {
    ecran::Couleurs(11, 0);  // une seule fois : les parties suivantes gardent les couleurs laissées
    PARTIE partie;
    partie.expert = expert;
    partie.pas_a_pas = pas_a_pas;
    do Joue_partie(partie);
    while (Demande_rejouer());
}

}  // namespace yams
