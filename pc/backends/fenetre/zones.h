// Ce qui a changé d'une image à la suivante, en rectangles, et sa place agrandie dans la
// fenêtre : on ne convertit et n'envoie que cela.
#pragma once
#include <cstdint>
#include <vector>

namespace pc::fenetre {

struct ZONE {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const ZONE&) const = default;
};

// Les rectangles où nouveau diffère d'ancien (images de largeur x hauteur pixels de
// octets_pixel octets, ligne après ligne), parmi les rangées où a_voir est vrai (vide :
// toutes). Des rangées voisines changées font un seul rectangle, large de leur union.
std::vector<ZONE> Zones_changees(const std::uint8_t* ancien, const std::uint8_t* nouveau, int largeur, int hauteur,
                                 int octets_pixel, const std::vector<bool>& a_voir);

// Où va une image dans une fenêtre : le plus grand facteur entier qui y tient (1 au moins),
// centrée ; une fenêtre plus petite que l'image en montre le coin haut gauche.
struct CADRAGE {
    int echelle = 1, x = 0, y = 0;
    bool operator==(const CADRAGE&) const = default;
};
CADRAGE Cadre(int largeur_fenetre, int hauteur_fenetre, int largeur_image, int hauteur_image);

// Une surface de pixels 32 bits : pas = pixels d'une ligne à la suivante.
struct CIBLE {
    std::uint32_t* pixels;
    int largeur, hauteur, pas;
};

// Copie la zone de image (largeur_image pixels par ligne) dans cible, agrandie selon le
// cadrage, coupée au bord de la cible. Rend le rectangle touché dans la cible.
ZONE Agrandit(const std::uint32_t* image, int largeur_image, const ZONE& zone, const CADRAGE& cadrage,
              const CIBLE& cible);
// De même d'une image indexée (un indice de couleur du VGA par octet), convertie en chemin :
// le graphique n'a pas de copie en 32 bits à côté de la surface de la fenêtre.
ZONE Agrandit(const std::uint8_t* indices, int largeur_image, const ZONE& zone, const CADRAGE& cadrage,
              const CIBLE& cible);

// Peint couleur partout dans cible hors du rectangle dedans (vide : partout) : le fond
// autour de l'image, sans repasser sur ses pixels.
void Remplit_autour(const CIBLE& cible, const ZONE& dedans, std::uint32_t couleur);

}  // namespace pc::fenetre
