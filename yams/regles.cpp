/*
 * Scores the sheet from a count of the dice. Regroupe turns five faces into a DECOMPTE, which the
 * combination tests and Points then read without going back to the dice. Marque writes one cell,
 * Calcule_totaux derives the four computed ranks from the played cells, and Gagnant compares only
 * the grand totals, so these must be up to date before it runs. Since 0 means an empty cell, a
 * failed rank is stored as -1.
 */
#include "yams/regles.h"

namespace yams {
namespace {

constexpr int BONUS = 35;
constexpr int SEUIL_BONUS = 62;  // il faut le dépasser : 63 points au moins

int Somme_positive(const FEUILLE& feuille, int premier, int dernier, int joueur) {
    int somme = 0;
    for (int rang = premier; rang <= dernier; ++rang)
        if (feuille(rang, joueur) > 0) somme += feuille(rang, joueur);
    return somme;
}

// Points du rang pour ces dés, ou -1 quand sa condition n'est pas remplie.
int Points(const DECOMPTE& d, int rang, int valeur_yam) {
    const int p = d.De(d.Principale());
    switch (rang) {
        case BRELAN: return p >= 3 ? d.Somme() : -1;
        case CARRE: return p >= 4 ? d.Somme() : -1;
        case FULL: return Full(d) ? 25 : -1;
        case MINI: return Petite_suite(d) ? 30 : -1;
        case MAXI: return Grande_suite(d) ? 40 : -1;
        // Un Yam de plus dans la même case ajoute 100 aux points déjà acquis.
        case YAM: return p == 5 ? (valeur_yam == 0 ? 50 : valeur_yam + 100) : -1;
        case CHANCE: return d.Somme();
        // An upper rank equals its face: three fours in QUATRE give 3 × 4 = 12.
        default: return d.De(rang) >= 1 ? d.De(rang) * rang : -1;
    }
}

}  // namespace

int DECOMPTE::Somme() const {
    int somme = 0;
    for (int face = 1; face <= 6; ++face) somme += nombre[face] * face;
    return somme;
}

// Faces must be 1 to 6, as they index nombre. Scanning counts from 5 down, and faces from 6 down
// within each count, gives the order: 3 5 3 5 5 yields 5, 3, then zeros.
DECOMPTE Regroupe(const DES& des) {
    DECOMPTE d;
    for (std::uint8_t face : des) ++d.nombre[face];
    int n = 0;
    for (int compte = NB_DES; compte >= 1; --compte)
        for (int face = 6; face >= 1; --face)
            if (d.nombre[face] == compte) d.faces[n++] = static_cast<std::uint8_t>(face);
    return d;
}

bool Petite_suite(const DECOMPTE& d) {
    for (int debut = 1; debut <= 3; ++debut)
        if (d.De(debut) && d.De(debut + 1) && d.De(debut + 2) && d.De(debut + 3)) return true;
    return false;
}

bool Grande_suite(const DECOMPTE& d) {
    for (int debut = 1; debut <= 2; ++debut) {
        bool suite = true;
        for (int face = debut; face < debut + 5; ++face) suite = suite && d.De(face) == 1;
        if (suite) return true;
    }
    return false;
}

// Five equal dice are not a Full: the main count is 5, not 3.
bool Full(const DECOMPTE& d) { return d.De(d.Principale()) == 3 && d.De(d.Seconde()) == 2; }

bool Case_libre(const FEUILLE& feuille, int rang, int joueur) {
    // A scored YAM stays open for another one; only -1 closes it.
    if (rang == YAM) return feuille(rang, joueur) >= 0;
    return feuille(rang, joueur) == 0;
}

void Marque(FEUILLE& feuille, const DECOMPTE& d, int rang, int joueur) {
    // The old value is read before it is overwritten, so a second Yam turns 50 into 150.
    feuille(rang, joueur) = static_cast<std::int16_t>(Points(d, rang, feuille(rang, joueur)));
}

void Calcule_totaux(FEUILLE& feuille, int joueur) {
    // Barred cells add nothing instead of subtracting 1.
    const int haut = Somme_positive(feuille, AS, SIX, joueur);
    const int bas = Somme_positive(feuille, BRELAN, CHANCE, joueur);
    const int bonus = haut > SEUIL_BONUS ? BONUS : 0;
    feuille(TOTAL_DU_HAUT, joueur) = static_cast<std::int16_t>(haut);
    feuille(BONUS_DU_HAUT, joueur) = static_cast<std::int16_t>(bonus);
    feuille(TOTAL_DU_BAS, joueur) = static_cast<std::int16_t>(bas);
    feuille(GRAND_TOTAL, joueur) = static_cast<std::int16_t>(haut + bonus + bas);
}

bool Partie_finie(FEUILLE& feuille, int nb_joueurs) {
    int finis = 0;
    for (int joueur = 1; joueur <= nb_joueurs; ++joueur) {
        bool pleine = true;
        // A barred cell, -1, counts as filled.
        for (int rang = AS; rang <= DERNIER_RANG_JOUE; ++rang) pleine = pleine && feuille(rang, joueur) != 0;
        feuille(FIN_FEUILLE, joueur) = pleine ? 2 : 1;
        finis += pleine;
    }
    return finis >= nb_joueurs;
}

int Gagnant(const FEUILLE& feuille, int nb_joueurs) {
    // Personne au-dessus de 0 : tous sont à égalité, et l'égalité va au premier joueur.
    int gagnant = 1;
    int meilleur = 0;
    for (int joueur = 1; joueur <= nb_joueurs; ++joueur) {
        // A tie keeps the earlier player: with 120 and 120, player 1 wins.
        if (feuille(GRAND_TOTAL, joueur) <= meilleur) continue;
        meilleur = feuille(GRAND_TOTAL, joueur);
        gagnant = joueur;
    }
    return gagnant;
}

}  // namespace yams
