// Le cadre graphique 640x480 en 16 couleurs converti par libchafa : en cases de symboles
// colorés, ou en octets d'un protocole d'image (sixel, kitty, iTerm2).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc::terminal {

enum class PROTOCOLE { SYMBOLES, SIXEL, KITTY, ITERM2 };

// HUIT, SEIZE : couleurs ANSI par indice ; DIRECTES : 0xRRVVBB.
enum class COULEURS { HUIT, SEIZE, DIRECTES };

struct CASE_IMAGE {
    char32_t symbole = U' ';
    std::int32_t avant = 0, fond = 0;
    bool operator==(const CASE_IMAGE&) const = default;
};

// Des lignes de cases de l'image, à partir de la première.
struct BANDE {
    int premiere_ligne, lignes;  // en cases, dans l'image
};

// Les protocoles d'image que la base de chafa prête au terminal de l'environnement.
struct PROTOCOLES_ANNONCES {
    bool sixel = false, kitty = false, iterm2 = false;
};
PROTOCOLES_ANNONCES Protocoles_annonces();

// Pour les bancs : ce qu'écrit chafa lui-même de ces cases (mêmes symboles, mêmes couleurs,
// toutes ses économies, sous xterm-256color), la référence du rendu des cases.
std::string Texte_chafa(const std::vector<CASE_IMAGE>& cases, int colonnes, int lignes, COULEURS couleurs);

class IMAGE_CHAFA {
public:
    // console_linux : la police de la console n'a que les demi-blocs de la page 437.
    IMAGE_CHAFA(PROTOCOLE protocole, COULEURS couleurs, bool console_linux);
    ~IMAGE_CHAFA();
    IMAGE_CHAFA(const IMAGE_CHAFA&) = delete;
    IMAGE_CHAFA& operator=(const IMAGE_CHAFA&) = delete;

    PROTOCOLE Protocole() const { return protocole; }

    // Image de colonnes x lignes cases ; chaque case fait largeur x hauteur pixels.
    void Dimensionne(int colonnes, int lignes, int largeur_case, int hauteur_case);

    // Symboles : les cases de la bande, ligne après ligne.
    void Symboles(const std::uint8_t* pixels, BANDE bande, std::vector<CASE_IMAGE>& cases);

    // Protocole d'image : de quoi dessiner la bande à la position du curseur.
    std::string Octets_image(const std::uint8_t* pixels, BANDE bande);

private:
    struct CHAFA;
    // Par case : sous_x x sous_y pavés du cadre, largeur x hauteur pixels pour chafa.
    struct GRILLE {
        int sous_x, sous_y, largeur, hauteur;
    };
    // hauteur : les lignes de pixels à préparer, depuis le haut de la bande.
    void Prepare_rgba(const std::uint8_t* pixels, BANDE bande, GRILLE grille, int hauteur);
    std::int32_t Couleur_terminal(int argb) const;

    PROTOCOLE protocole;
    COULEURS couleurs;
    bool console_linux;
    int colonnes = 0, lignes = 0, largeur_case = 8, hauteur_case = 16;
    std::vector<std::uint8_t> rgba;
    CHAFA* chafa;
};

}  // namespace pc::terminal
