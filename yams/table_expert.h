// La stratégie solitaire optimale : l'espérance des points à venir pour chaque état de
// la feuille (rangs remplis, état du Yam, total du haut plafonné à 63), calculée une fois
// en remontant de la feuille pleine, et les étapes d'un tour qui s'en déduisent.
#pragma once
#include <cstdint>
#include <vector>

#include "yams/regles.h"

namespace yams::expert {

enum ETAT_YAM : int { YAM_VIDE, YAM_BARRE, YAM_MARQUE };
constexpr int NB_HAUT = 64;  // 63 et plus donnent le bonus : le reste n'y change rien
constexpr int NB_AUTRES = 12;  // les rangs joués sauf le Yam
constexpr int NB_ETATS = (1 << NB_AUTRES) * 3 * NB_HAUT;

struct ETAT {
    unsigned remplis = 0;  // un bit par rang autre que le Yam
    ETAT_YAM yam = YAM_VIDE;
    int haut = 0;
};

unsigned Bit(int rang);  // 0 pour le Yam
int Indice(const ETAT& e);
ETAT Etat_de(const FEUILLE& feuille, int joueur);
bool Feuille_pleine(const ETAT& e);

class TABLE {
public:
    std::vector<float> valeurs = std::vector<float>(NB_ETATS, 0.0f);
    double Valeur(const ETAT& e) const { return valeurs[Indice(e)]; }
};

// Les étapes d'un tour dans un état : ce que vaut chaque poignée gardée avec un ou deux
// lancers encore à faire, et chaque main de cinq à placer.
struct TOUR {
    std::vector<double> place;   // par main : le meilleur placement
    std::vector<double> garde1;  // par poignée gardée, un lancer restant
    std::vector<double> garde2;  // deux lancers restants
    double valeur = 0;           // espérance du tour entier, avant le premier lancer
};

// Points et état suivant quand cette main va dans ce rang ; faux si le rang est fermé.
// valeur_propre : ce que vaut l'état lui-même (un Yam de plus redonne un tour).
bool Placement(const TABLE& table, const ETAT& e, int main, int rang, double valeur_propre, double& valeur);
void Evalue_tour(const TABLE& table, const ETAT& e, double valeur_propre, TOUR& tour);
// L'espérance de l'état, le Yam marqué se rejouant jusqu'à son point fixe.
double Valeur_etat(const TABLE& table, const ETAT& e, TOUR& tour);

TABLE Calcule_table();
// Les seuls états dont les rangs remplis contiennent base : une fin de partie, vite.
void Calcule_au_dessus(TABLE& table, unsigned base);

// Ce qui fait la table : les points de chaque main dans chaque rang et les constantes.
std::uint64_t Empreinte_regles();

}  // namespace yams::expert
