// Les dés, leur décompte, la feuille de marque de tous les joueurs et les règles de score.
#pragma once
#include <array>
#include <cstdint>

namespace yams {

constexpr int NB_DES = 5;
constexpr int NB_RANGS = 18;
constexpr int NB_JOUEURS_MAX = 7;  // la feuille a 7 colonnes, le jeu en occupe 6

// Rangs de la feuille : 1 à 13 se jouent, 14 à 17 se calculent, 18 marque la fin.
enum RANG : int {
    AS = 1, DEUX, TROIS, QUATRE, CINQ, SIX,
    BRELAN, CARRE, FULL, MINI, MAXI, YAM, CHANCE,
    BONUS_DU_HAUT, TOTAL_DU_HAUT, TOTAL_DU_BAS, GRAND_TOTAL,
    FIN_FEUILLE
};
constexpr int DERNIER_RANG_JOUE = CHANCE;

// Faces des dés 1 à 5, rangées ici de 0 à 4.
using DES = std::array<std::uint8_t, NB_DES>;

struct DECOMPTE {
    std::array<std::uint8_t, 7> nombre{};  // par face 1 à 6 (0 inutilisé)
    // Faces présentes, les plus fréquentes d'abord, la plus haute d'abord à égalité ; 0 au-delà.
    std::array<std::uint8_t, NB_DES> faces{};
    int Principale() const { return faces[0]; }
    int Seconde() const { return faces[1]; }
    int De(int face) const { return nombre[face]; }
    int Somme() const;
};

// Cases de 16 bits signés, rangs 1 à 18, joueurs 1 à 7 : 0 vide, -1 barrée.
class FEUILLE {
public:
    std::int16_t& operator()(int rang, int joueur) { return cases[rang - 1][joueur - 1]; }
    std::int16_t operator()(int rang, int joueur) const { return cases[rang - 1][joueur - 1]; }
    void Vide() { cases = {}; }

private:
    std::array<std::array<std::int16_t, NB_JOUEURS_MAX>, NB_RANGS> cases{};
};

DECOMPTE Regroupe(const DES& des);

// Les trois suites de quatre et les deux suites de cinq, communes au score et à l'ordinateur.
bool Petite_suite(const DECOMPTE& d);
bool Grande_suite(const DECOMPTE& d);
bool Full(const DECOMPTE& d);

bool Case_libre(const FEUILLE& feuille, int rang, int joueur);
void Marque(FEUILLE& feuille, const DECOMPTE& d, int rang, int joueur);
void Calcule_totaux(FEUILLE& feuille, int joueur);
bool Partie_finie(FEUILLE& feuille, int nb_joueurs);
int Gagnant(const FEUILLE& feuille, int nb_joueurs);

}  // namespace yams
