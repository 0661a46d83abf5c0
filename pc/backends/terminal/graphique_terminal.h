// Le mode graphique dans le terminal : où se place l'image, ce qui part à chaque image.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/backends/terminal/image_chafa.h"
#include "pc/backends/terminal/module_image.h"
#include "pc/backends/terminal/rendu_image.h"
#include "pc/backends/terminal/sonde.h"

namespace pc::terminal {

struct PLACE_IMAGE {
    int colonnes, lignes, ligne0, colonne0;  // en cases du terminal
    bool operator==(const PLACE_IMAGE&) const = default;
};

// L'image en 4:3, la plus grande qui tient, centrée ; les cases font largeur x hauteur pixels.
PLACE_IMAGE Place_image(int colonnes_terminal, int lignes_terminal, int largeur_case, int hauteur_case);

// Le protocole d'image : celui que la base annonce et que le terminal confirme ; le sixel
// sur la seule réponse DA1 (xterm n'est pas dans la base avec), iTerm2 sans question
// possible ; des symboles sinon, et toujours sous tmux, qui ne passe pas les images.
PROTOCOLE Choix_protocole(const PROTOCOLES_ANNONCES& annonces, const REPONSES& reponses, bool sous_tmux);

class GRAPHIQUE_TERMINAL final : public IMAGE_TERMINAL {
public:
    GRAPHIQUE_TERMINAL(PROTOCOLE protocole, COULEURS couleurs, bool console_linux);

    PROTOCOLE Protocole() const { return image.Protocole(); }

    // Le terminal (re)dimensionné : tout repartira au prochain dessin.
    void Dimensionne(int colonnes_terminal, int lignes_terminal, int largeur_case, int hauteur_case) override;
    void Invalide() { tout_redessiner = true; }

    // Ajoute à sortie de quoi amener le terminal au cadre ; rien s'il n'a pas changé.
    void Dessine(const std::uint8_t* pixels, std::string& sortie) override;

    // De quoi effacer l'image en quittant le mode graphique.
    std::string Efface() const override;
    void Annote(const std::uint8_t* teintes, std::vector<TEXTE_POSE> textes) override;

private:
    void Bandes_changees(const std::uint8_t* pixels, std::vector<BANDE>& bandes) const;
    void Aligne_sur_sixels(BANDE& bande) const;
    void Dessine_bande(const std::uint8_t* pixels, BANDE bande, std::string& sortie);

    IMAGE_CHAFA image;
    RENDU_IMAGE rendu;
    PLACE_IMAGE place{1, 1, 0, 0};
    int hauteur = 16;  // d'une case, en pixels
    bool tout_redessiner = true;
    std::vector<std::uint8_t> montre;  // le cadre tel que le terminal le montre
    std::vector<CASE_IMAGE> cases;
    std::vector<BANDE> bandes;
    // En symboles : les textes à écrire en caractères et l'image teintée.
    COULEURS couleurs;
    const std::uint8_t* teintes = nullptr;
    std::vector<TEXTE_POSE> textes;
    std::vector<std::uint8_t> teinte;
};

}  // namespace pc::terminal
