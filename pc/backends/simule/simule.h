// Pilote simulé pour les essais : touches d'un script, temps virtuel, écran relisible.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/backend.h"

namespace pc::simule {

// Lancées par Termine et par un script épuisé : elles remontent jusqu'à Execute.
struct FIN_PROGRAMME {
    int statut;
};
struct SCRIPT_EPUISE {};

// Une image du mode graphique : 640x480, un indice de couleur par octet.
struct IMAGE {
    std::vector<std::uint8_t> pixels;
    std::uint8_t Pixel(int x, int y) const;
    bool Ecrit_png(const std::string& chemin) const;
};

class SIMULE : public BACKEND {
public:
    // S'installe comme pilote et remet la machine à neuf ; se retire à la destruction.
    SIMULE();
    ~SIMULE() override;
    SIMULE(const SIMULE&) = delete;
    SIMULE& operator=(const SIMULE&) = delete;

    // Script : des caractères UTF-8 (chacun devient le mot BIOS de sa touche),
    // ou des mots BIOS ; donnés quand le programme attend une touche.
    void Tape(std::string_view utf8);
    void Touche(std::uint16_t mot);
    // Un mot qui arrive à un instant virtuel donné (pour les boucles qui scrutent).
    void Touche_a(std::int64_t temps_us, std::uint16_t mot);
    // La fin demandée du dehors quand le programme attend une touche ; si le programme
    // ne la prend pas en main, il finit sur STATUT_FIN_IMPOSEE. temoin : quelqu'un voit
    // l'écran (SIGTERM) ; sinon (terminal fermé), un refus est redemandé en dormant.
    void Demande_fin(bool temoin = true);
    static constexpr int STATUT_FIN_IMPOSEE = 128 + 15;
    bool Script_vide() const { return script.empty(); }

    // Date et heure du temps virtuel 0.
    void Fixe_instant(const INSTANT& instant) { origine = instant; }
    std::int64_t temps_us = 0;
    // Au-delà, le programme est arrêté comme si le script était épuisé, au milieu de
    // l'attente qui le dépasse : l'écran reste celui de cette attente.
    std::int64_t temps_max_us = std::int64_t{24} * 3600 * 1000000;

    // Relecture de la page affichée (lignes et colonnes de 1 à 80).
    std::string Ligne(int ligne) const;  // UTF-8, 80 caractères
    std::string Texte_ecran() const;     // les 25 lignes, séparées par '\n'
    std::uint8_t Caractere(int colonne, int ligne) const;
    std::uint8_t Attribut(int colonne, int ligne) const;

    int sonneries = 0;
    int presentations = 0;
    std::string sortie_standard;  // page 437
    std::string rapport_de_fin;   // page 437, celui de Termine_sur_erreur
    std::vector<std::pair<std::int64_t, double>> haut_parleur;  // (temps, fréquence)
    bool graphique_possible = true;
    bool graphique_ouvert = false;
    int presentations_graphiques = 0;
    // Le tampon graphique tel qu'il est, et tel qu'il était à chaque fermeture du graphique.
    IMAGE Image_graphique() const;
    std::vector<IMAGE> images_fermees;

    // BACKEND
    void Presente_texte(const ECRAN_TEXTE& ecran) override;
    void Attend_entree(std::int64_t delai_us) override;
    std::int64_t Temps_us() override { return temps_us; }
    INSTANT Maintenant() override;
    void Sonnerie() override { ++sonneries; }
    void Sortie_standard(std::string_view cp437) override { sortie_standard += cp437; }
    [[noreturn]] void Termine(int statut) override;
    bool Graphique_possible() override { return graphique_possible; }
    void Ouvre_graphique() override { graphique_ouvert = true; }
    void Presente_graphique(const std::uint8_t*) override { ++presentations_graphiques; }
    void Ferme_graphique() override;
    void Haut_parleur(double frequence) override { haut_parleur.emplace_back(temps_us, frequence); }

private:
    struct EVENEMENT {
        std::int64_t temps_us;  // < 0 : dès que le programme attend
        std::uint16_t mot;
        bool fin_demandee = false;
        bool temoin = true;
    };
    void Sert_fin(bool temoin);
    // Avance le temps virtuel jusqu'à fin, sans passer temps_max_us.
    void Avance_jusqu_a(std::int64_t fin);
    std::deque<EVENEMENT> script;
    INSTANT origine{2000, 1, 1, 6, 12LL * 3600 * 1000000};
};

// Déroule un programme entier ; rend son statut de sortie, ou -1 si le script
// s'est épuisé avant la fin.
int Execute(SIMULE& simule, const std::function<void()>& programme);

}  // namespace pc::simule
