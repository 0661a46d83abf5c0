/*
 * Computes the expected points still to come for a sheet state, and the values inside a turn that
 * lead to it. Placement adds the points of a hand in a rank to the value of the state that
 * follows; Evalue_tour works back from there, through two rerolls, to the first roll.
 * Calcule_au_dessus goes from full sheets downwards, so that the following states are already in
 * the table. A marked Yam is the exception: another Yam leaves the state unchanged, so its own
 * value is passed in.
 */
#include "yams/table_expert.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "yams/des_multiples.h"

namespace yams::expert {
namespace {

constexpr int BONUS = 35;
constexpr int SEUIL_BONUS = 63;
constexpr int PLUS_UN_YAM = 100;

// Les points de chaque main dans chaque rang, par les règles du jeu elles-mêmes.
struct POINTS_MAINS {
    std::vector<std::array<int, CHANCE + 1>> points;
    POINTS_MAINS() {
        const POIGNEES& p = Poignees();
        // Rows before Premiere_main stay at zero, since only hands of five dice are scored.
        points.resize(p.Nombre());
        for (int main = p.Premiere_main(); main < p.Nombre(); ++main) {
            const DECOMPTE d = Regroupe(p.Des(main));
            for (int rang = AS; rang <= CHANCE; ++rang) {
                FEUILLE f;
                Marque(f, d, rang, 1);
                // A crossed box holds -1 but is worth 0 points.
                points[main][rang] = std::max<int>(f(rang, 1), 0);
            }
        }
    }
};

const POINTS_MAINS& Points_mains() {
    static const POINTS_MAINS points;
    return points;
}

// Bounds the upper total by five dice of each filled face: AS and SIX give 5 + 30 = 35.
int Haut_possible(unsigned remplis) {
    int haut = 0;
    for (int face = AS; face <= SIX; ++face)
        if (remplis & Bit(face)) haut += NB_DES * face;
    return std::min(haut, SEUIL_BONUS);
}

// Une étape en arrière : la poignée vaut la moyenne des six dés qu'on y ajoute ;
// la main de cinq, la meilleure poignée qu'elle contient.
void Moyennes(const std::vector<double>& mains, std::vector<double>& garde) {
    const POIGNEES& p = Poignees();
    garde.resize(p.Nombre());
    for (int i = p.Premiere_main(); i < p.Nombre(); ++i) garde[i] = mains[i];
    // Adding a die must lead to a higher index, so going down finds all six averages ready.
    for (int i = p.Premiere_main() - 1; i >= 0; --i) {
        double somme = 0;
        for (int face = 1; face <= 6; ++face) somme += garde[p.Toutes()[i].plus[face]];
        garde[i] = somme / 6;
    }
}

void Meilleures_gardes(const std::vector<double>& garde, std::vector<double>& mains) {
    const POIGNEES& p = Poignees();
    // Each handful starts with the value of keeping it whole, then takes the best of those with
    // one die fewer. Going up, these already include their own smaller handfuls, so every subset
    // is covered.
    std::vector<double> meilleure(garde);
    for (int i = 0; i < p.Nombre(); ++i)
        for (int face = 1; face <= 6; ++face)
            if (int sans = p.Toutes()[i].moins[face]; sans >= 0) meilleure[i] = std::max(meilleure[i], meilleure[sans]);
    mains.assign(meilleure.begin(), meilleure.end());
}

}  // namespace

unsigned Bit(int rang) {
    if (rang == YAM) return 0;
    // Closing the gap left by YAM keeps the bits contiguous: MAXI (11) takes bit 10, CHANCE (13)
    // bit 11.
    return 1u << (rang < YAM ? rang - 1 : rang - 2);
}

// With no rank filled, YAM_MARQUE and 10 in the upper part, the index is (0 × 3 + 2) × 64 + 10 =
// 138.
int Indice(const ETAT& e) { return (static_cast<int>(e.remplis) * 3 + e.yam) * NB_HAUT + e.haut; }

ETAT Etat_de(const FEUILLE& feuille, int joueur) {
    ETAT e;
    int haut = 0;
    for (int rang = AS; rang <= CHANCE; ++rang) {
        if (rang == YAM || feuille(rang, joueur) == 0) continue;
        e.remplis |= Bit(rang);
        // A crossed box counts as filled but must not take 1 off the upper total.
        if (rang <= SIX && feuille(rang, joueur) > 0) haut += feuille(rang, joueur);
    }
    const int yam = feuille(YAM, joueur);
    e.yam = yam == 0 ? YAM_VIDE : yam < 0 ? YAM_BARRE : YAM_MARQUE;
    e.haut = std::min(haut, SEUIL_BONUS);
    return e;
}

bool Feuille_pleine(const ETAT& e) { return e.remplis == (1u << NB_AUTRES) - 1 && e.yam != YAM_VIDE; }

bool Placement(const TABLE& table, const ETAT& e, int main, int rang, double valeur_propre, double& valeur) {
    const int points = Points_mains().points[main][rang];
    ETAT suite = e;
    if (rang == YAM) {
        // Once marked, the Yam rank only accepts another Yam; a hand without points there is
        // refused.
        if (e.yam == YAM_BARRE || (e.yam == YAM_MARQUE && points == 0)) return false;
        if (e.yam == YAM_MARQUE) {
            valeur = PLUS_UN_YAM + valeur_propre;
            return true;
        }
        suite.yam = points > 0 ? YAM_MARQUE : YAM_BARRE;
        valeur = points + table.Valeur(suite);
        return true;
    }
    if (e.remplis & Bit(rang)) return false;
    suite.remplis |= Bit(rang);
    int gain = points;
    if (rang <= SIX) {
        suite.haut = std::min(e.haut + points, SEUIL_BONUS);
        // The bonus is paid once, on crossing the threshold: from 45, three sixes give 63 and a
        // gain of 18 + 35 = 53.
        if (e.haut < SEUIL_BONUS && suite.haut >= SEUIL_BONUS) gain += BONUS;
    }
    valeur = gain + (Feuille_pleine(suite) ? 0.0 : table.Valeur(suite));
    return true;
}

void Evalue_tour(const TABLE& table, const ETAT& e, double valeur_propre, TOUR& tour) {
    const POIGNEES& p = Poignees();
    tour.place.assign(p.Nombre(), 0.0);
    for (int main = p.Premiere_main(); main < p.Nombre(); ++main) {
        double meilleure = -1e9;
        for (int rang = AS; rang <= CHANCE; ++rang) {
            double v;
            if (Placement(table, e, main, rang, valeur_propre, v)) meilleure = std::max(meilleure, v);
        }
        tour.place[main] = meilleure;
    }
    std::vector<double> mains;
    // Averaging over a die and choosing what to keep alternate: garde1 comes from the placements,
    // garde2 from the best choices with one roll left.
    Moyennes(tour.place, tour.garde1);
    Meilleures_gardes(tour.garde1, mains);
    Moyennes(mains, tour.garde2);
    Meilleures_gardes(tour.garde2, mains);
    std::vector<double> premier;
    Moyennes(mains, premier);
    // Handful 0 is empty, so its average covers the whole first roll.
    tour.valeur = premier[0];
}

double Valeur_etat(const TABLE& table, const ETAT& e, TOUR& tour) {
    if (Feuille_pleine(e)) return 0;
    if (e.yam != YAM_MARQUE) {
        // The 0 is never used: unless the Yam is marked, every placement changes the state.
        Evalue_tour(table, e, 0, tour);
        return tour.valeur;
    }
    // La valeur de l'état entre dans son propre tour : itérée, elle converge vite
    // (un Yam de plus n'arrive qu'une fois sur quelques tours).
    double x = table.Valeur(ETAT{e.remplis, YAM_BARRE, e.haut});
    // Each pass feeds the last result back in, until it moves by less than 1e-9 or 100 passes are
    // done.
    for (int n = 0; n < 100; ++n) {
        Evalue_tour(table, e, x, tour);
        const bool stable = std::abs(tour.valeur - x) < 1e-9;
        x = tour.valeur;
        if (stable) break;
    }
    return x;
}

std::uint64_t Empreinte_regles() {
    std::uint64_t h = 14695981039346656037ull;
    // Multiplying after each value makes the order count as well as the values.
    auto melange = [&h](int n) { h = (h ^ static_cast<std::uint64_t>(n + 1000)) * 1099511628211ull; };
    for (const auto& points : Points_mains().points)
        for (int n : points) melange(n);
    for (int n : {BONUS, SEUIL_BONUS, PLUS_UN_YAM, NB_HAUT, NB_AUTRES}) melange(n);
    return h;
}

void Calcule_au_dessus(TABLE& table, unsigned base) {
    TOUR tour;
    // Un état ne dépend que de ceux qui ont plus de rangs remplis : les nombres plus grands.
    for (int remplis = (1 << NB_AUTRES) - 1; remplis >= 0; --remplis) {
        // States lacking a rank of base are left untouched in the table.
        if ((static_cast<unsigned>(remplis) & base) != base) continue;
        const int haut_max = Haut_possible(static_cast<unsigned>(remplis));
        // The order matters: a marked Yam starts its iteration from the barred value, and an empty
        // one can lead to either.
        for (ETAT_YAM yam : {YAM_BARRE, YAM_MARQUE, YAM_VIDE})
            for (int haut = 0; haut <= haut_max; ++haut) {
                const ETAT e{static_cast<unsigned>(remplis), yam, haut};
                table.valeurs[Indice(e)] = static_cast<float>(Valeur_etat(table, e, tour));
            }
    }
}

TABLE Calcule_table() {
    TABLE table;
    Calcule_au_dessus(table, 0);
    return table;
}

}  // namespace yams::expert
