// Ce que le module de l'image au terminal, seul lié à libchafa (et GLib), offre au pilote
// terminal : un programme qui ne montre pas d'image ne les charge pas.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/backends/terminal/image_chafa.h"
#include "pc/backends/terminal/sonde.h"
#include "pc/graphique/annotations.h"

namespace pc::terminal {

constexpr int VERSION_MODULE_IMAGE = 2;

// Le mode graphique tel que le pilote le voit ; le module le fait.
class IMAGE_TERMINAL {
public:
    virtual ~IMAGE_TERMINAL() = default;
    // Le terminal (re)dimensionné : tout repartira au prochain dessin.
    virtual void Dimensionne(int colonnes_terminal, int lignes_terminal, int largeur_case, int hauteur_case) = 0;
    // Ajoute à sortie de quoi amener le terminal au cadre ; rien s'il n'a pas changé.
    virtual void Dessine(const std::uint8_t* pixels, std::string& sortie) = 0;
    // De quoi effacer l'image en quittant le mode graphique.
    virtual std::string Efface() const = 0;
    // Ce que la bibliothèque graphique sait de l'image (textes posés, traits teintés), lu
    // par le pilote avant chaque Dessine : le module en a sa propre copie, vide.
    virtual void Annote(const std::uint8_t* /*teintes*/, std::vector<TEXTE_POSE> /*textes*/) {}
};

struct ENTREES_IMAGE {
    int version = VERSION_MODULE_IMAGE;
    // Les protocoles que la base de chafa prête au terminal de l'environnement.
    PROTOCOLES_ANNONCES (*Annonces)() = nullptr;
    // L'image dans le protocole que les annonces et les réponses désignent.
    IMAGE_TERMINAL* (*Cree)(const PROTOCOLES_ANNONCES& annonces, const REPONSES& reponses, bool sous_tmux,
                            COULEURS couleurs, bool console_linux) = nullptr;
};

using POINT_ENTREE_IMAGE = const ENTREES_IMAGE* (*)();
inline constexpr const char* NOM_POINT_ENTREE_IMAGE = "pc_terminal_image_entrees";

// Le module, ouvert une seule fois ; nul s'il manque ou ne se charge pas (libchafa absente) :
// pas d'image au terminal, et rien d'écrit.
const ENTREES_IMAGE* Charge_module_image();

}  // namespace pc::terminal
