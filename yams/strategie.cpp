/*
 * Holds the decisions of the two automatic players and the loop that plays a turn without showing
 * the questions. Debut_tour comes first, because the expert's later answers read the state and
 * turn values it stores. Relance and Rang only read PARTIE; Tour_silencieux applies their choices.
 */
#include "yams/strategie.h"

#include "yams/des_multiples.h"
#include "yams/ordinateur.h"

namespace yams {

RELANCE STRATEGIE_ORIGINE::Relance(const PARTIE& partie) {
    // A preferred rank already reached stops the turn: no die is marked.
    if (Rang_prefere(partie.feuille, partie.decompte, partie.joueur, NB_PREFERES)) return {};
    return Des_a_relancer(partie.des, partie.decompte);
}

int STRATEGIE_ORIGINE::Rang(const PARTIE& partie) {
    const int rang = Rang_prefere(partie.feuille, partie.decompte, partie.joueur, PREFERENCES.size());
    return rang ? rang : Rang_sacrifie(partie.feuille, partie.joueur);
}

void STRATEGIE_EXPERTE::Debut_tour(const PARTIE& partie) {
    etat = expert::Etat_de(partie.feuille, partie.joueur);
    valeur_propre = table.Valeur(etat);
    expert::Evalue_tour(table, etat, valeur_propre, tour);
}

RELANCE STRATEGIE_EXPERTE::Relance(const PARTIE& partie) {
    // After the first roll two remain (3 - 1), so garde2 applies; after the second, garde1.
    const auto& garde = NB_LANCERS_MAX - partie.nb_lancers == 2 ? tour.garde2 : tour.garde1;
    const expert::POIGNEES& poignees = expert::Poignees();
    // Tout garder d'abord : à valeur égale, l'expert s'arrête plutôt que relancer.
    int meilleur = (1 << NB_DES) - 1;
    double valeur = -1e9;
    // Bit i set keeps die i + 1: 31 keeps all five, 0 rerolls them all.
    for (int gardes = meilleur; gardes >= 0; --gardes) {
        std::array<std::uint8_t, 7> nombre{};
        for (int i = 0; i < NB_DES; ++i)
            if (gardes & (1 << i)) ++nombre[partie.des[i]];
        const double v = garde[poignees.Indice(nombre)];
        // The margin stops a rounding difference from replacing an earlier, equal choice.
        if (v > valeur + 1e-9) {
            valeur = v;
            meilleur = gardes;
        }
    }
    RELANCE relance{};
    for (int i = 0; i < NB_DES; ++i) relance[i] = !(meilleur & (1 << i));
    return relance;
}

int STRATEGIE_EXPERTE::Rang(const PARTIE& partie) {
    const int main = expert::Poignees().Indice(partie.des);
    int meilleur = 0;
    double valeur = -1e9;
    for (int rang = AS; rang <= CHANCE; ++rang) {
        double v;
        // Closed ranks are skipped; at equal value the lowest rank stays, and 0 means none was
        // open.
        if (expert::Placement(table, etat, main, rang, valeur_propre, v) && v > valeur + 1e-9) {
            valeur = v;
            meilleur = rang;
        }
    }
    return meilleur;
}

void Tour_silencieux(PARTIE& partie, STRATEGIE& strategie) {
    strategie.Debut_tour(partie);
    while (partie.nb_lancers < NB_LANCERS_MAX) {
        const RELANCE relance = strategie.Relance(partie);
        // No die marked means stop, even with rolls left.
        if (relance == RELANCE{}) break;
        partie.relance = relance;
        Lance_des(partie);
        partie.decompte = Regroupe(partie.des);
    }
    partie.case_jouee = strategie.Rang(partie);
}

}  // namespace yams
