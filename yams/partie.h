// L'état d'une partie et les lancers de dés.
#pragma once
#include <array>
#include <string>

#include "yams/hasard.h"
#include "yams/regles.h"

namespace yams {

constexpr int NB_HUMAINS_MAX = 5;
constexpr std::size_t LONGUEUR_NOM = 9;

struct PARTIE {
    DES des{};
    DECOMPTE decompte;
    FEUILLE feuille;
    std::array<bool, NB_DES> relance{};  // dés à relancer au prochain lancer
    int nb_a_relancer = 0;
    int nb_lancers = 0;                  // dans le tour en cours, de 1 à 3
    int nb_joueurs = 0;                  // ordinateur compris
    bool contre_ordinateur = false;      // il joue alors en dernier
    int joueur = 0;                      // 0 : la partie est finie
    int case_jouee = 0;
    std::array<std::string, NB_JOUEURS_MAX> noms_joueurs;  // page 437, 1 à 7 rangés de 0 à 6
    bool fin_partie = false;
    HASARD hasard;
    // Modes de la ligne de commande : l'ordinateur expert, son tour montré pas à pas.
    bool expert = false;
    bool pas_a_pas = false;

    const std::string& Nom(int numero) const { return noms_joueurs[numero - 1]; }
    bool Tour_de_l_ordinateur() const { return contre_ordinateur && joueur == nb_joueurs; }
};

constexpr int NB_LANCERS_MAX = 3;

// Vide la feuille et les noms, efface l'écran, sème le hasard avec l'heure du jour.
void Nouvelle_partie(PARTIE& partie);

// Un lancer de plus : chaque dé marqué à relancer prend une face nouvelle et se redessine.
void Lance_des(PARTIE& partie);
void Premier_lancer(PARTIE& partie);

}  // namespace yams
