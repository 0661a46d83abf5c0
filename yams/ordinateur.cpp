/*
 * Plays the computer's turn on a PARTIE whose first throw is already counted. Each pass looks for
 * an open, reached rank among the first seven preferences; failing that, it rethrows the dice
 * outside the main face and recounts. The choice ends up in case_jouee, and nothing is marked
 * here.
 */
#include "yams/ordinateur.h"

namespace yams {

bool Insuffisant(const DECOMPTE& d, int rang) {
    const int p = d.De(d.Principale());
    switch (rang) {
        case BRELAN: return p < 3;
        case CARRE: return p < 4;
        case FULL: return !Full(d);
        case MINI: return !Petite_suite(d);
        case MAXI: return !Grande_suite(d);
        case YAM: return p != 5;
        case CHANCE: return d.Somme() < 15;
        // For the upper ranks rang is also the face: two sixes are not enough for SIX.
        default: return d.De(rang) < 3;
    }
}

int Rang_prefere(const FEUILLE& feuille, const DECOMPTE& d, int joueur, int n) {
    for (int k = 0; k < n; ++k) {
        const int rang = PREFERENCES[k];
        if (Case_libre(feuille, rang, joueur) && !Insuffisant(d, rang)) return rang;
    }
    return 0;
}

std::array<bool, NB_DES> Des_a_relancer(const DES& des, const DECOMPTE& d) {
    std::array<bool, NB_DES> relance{};
    for (int i = 0; i < NB_DES; ++i) relance[i] = des[i] != d.Principale();
    return relance;
}

// Tests for 0 instead of calling Case_libre: a YAM already worth 50 is still open there, and
// sacrificing it would replace the 50 with -1.
int Rang_sacrifie(const FEUILLE& feuille, int joueur) {
    for (int k = static_cast<int>(PREFERENCES.size()) - 1; k >= 0; --k)
        if (feuille(PREFERENCES[k], joueur) == 0) return PREFERENCES[k];
    return 0;  // feuille pleine : le déroulement ne fait pas jouer ce joueur
}

void Tour_ordinateur(PARTIE& partie) {
    for (;;) {
        if (int rang = Rang_prefere(partie.feuille, partie.decompte, partie.joueur, NB_PREFERES)) {
            partie.case_jouee = rang;
            return;
        }
        partie.relance = Des_a_relancer(partie.des, partie.decompte);
        Lance_des(partie);
        partie.decompte = Regroupe(partie.des);
        if (partie.nb_lancers >= NB_LANCERS_MAX) break;
    }
    // No throws remain, so all thirteen preferences are now tried, not just seven.
    const int rang = Rang_prefere(partie.feuille, partie.decompte, partie.joueur, PREFERENCES.size());
    partie.case_jouee = rang ? rang : Rang_sacrifie(partie.feuille, partie.joueur);
}

}  // namespace yams
