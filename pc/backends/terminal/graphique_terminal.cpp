#include "pc/backends/terminal/graphique_terminal.h"

#include <algorithm>
#include <cstring>

#include "pc/backends/terminal/texte_sur_image.h"
#include "pc/graphique/graphique.h"

namespace pc::terminal {
namespace {

std::string Place_curseur(int ligne, int colonne) {
    return "\x1b[" + std::to_string(ligne + 1) + ';' + std::to_string(colonne + 1) + 'H';
}

}  // namespace

PLACE_IMAGE Place_image(int colonnes_t, int lignes_t, int largeur_case, int hauteur_case) {
    colonnes_t = std::max(1, colonnes_t);
    lignes_t = std::max(1, lignes_t);
    // Largeur en pixels / hauteur en pixels = 4/3.
    int lignes = lignes_t;
    int colonnes = (lignes * hauteur_case * 4 + largeur_case * 3 / 2) / (largeur_case * 3);
    if (colonnes > colonnes_t) {
        colonnes = colonnes_t;
        lignes = std::min(lignes_t, (colonnes * largeur_case * 3 + hauteur_case * 2) / (hauteur_case * 4));
    }
    colonnes = std::max(1, colonnes);
    lignes = std::max(1, lignes);
    return {colonnes, lignes, (lignes_t - lignes) / 2, (colonnes_t - colonnes) / 2};
}

PROTOCOLE Choix_protocole(const PROTOCOLES_ANNONCES& annonces, const REPONSES& reponses, bool sous_tmux) {
    if (sous_tmux) return PROTOCOLE::SYMBOLES;
    if (annonces.kitty && reponses.kitty) return PROTOCOLE::KITTY;
    if (reponses.sixel) return PROTOCOLE::SIXEL;
    if (annonces.iterm2) return PROTOCOLE::ITERM2;
    return PROTOCOLE::SYMBOLES;
}

GRAPHIQUE_TERMINAL::GRAPHIQUE_TERMINAL(PROTOCOLE p, COULEURS c, bool console)
    : image(p, c, console), rendu(c), couleurs(c) {}

void GRAPHIQUE_TERMINAL::Annote(const std::uint8_t* t, std::vector<TEXTE_POSE> x) {
    teintes = t;
    textes = std::move(x);
}

void GRAPHIQUE_TERMINAL::Dimensionne(int colonnes_t, int lignes_t, int largeur_case, int hauteur_case) {
    // Une image qui touche la dernière ligne y laisserait le curseur dessous : l'écran défilerait.
    if (Protocole() != PROTOCOLE::SYMBOLES && lignes_t > 1) --lignes_t;
    place = Place_image(colonnes_t, lignes_t, largeur_case, hauteur_case);
    hauteur = hauteur_case;
    image.Dimensionne(place.colonnes, place.lignes, largeur_case, hauteur_case);
    rendu.Place(place.colonnes, place.lignes, place.ligne0, place.colonne0);
    tout_redessiner = true;
}

// Les suites de lignes de cases qui montrent des lignes de pixels changées (la balle et
// la raquette font deux bandes étroites, pas une large) ; vide si rien n'a changé.
void GRAPHIQUE_TERMINAL::Bandes_changees(const std::uint8_t* pixels, std::vector<BANDE>& bandes) const {
    bandes.clear();
    if (tout_redessiner || montre.empty()) {
        bandes.push_back({0, place.lignes});
        return;
    }
    std::vector<bool> changee(static_cast<std::size_t>(place.lignes), false);
    for (int y = 0; y < HAUTEUR_GRAPHIQUE; ++y) {
        if (std::memcmp(pixels + y * LARGEUR_GRAPHIQUE, montre.data() + y * LARGEUR_GRAPHIQUE, LARGEUR_GRAPHIQUE) == 0) continue;
        // Une ligne de cases de part et d'autre : ses pavés peuvent déborder d'un pixel.
        const int l = y * place.lignes / HAUTEUR_GRAPHIQUE;
        for (int k = std::max(0, l - 1); k <= std::min(place.lignes - 1, l + 1); ++k)
            changee[static_cast<std::size_t>(k)] = true;
    }
    for (int l = 0; l < place.lignes; ++l) {
        if (!changee[static_cast<std::size_t>(l)]) continue;
        BANDE b{l, 1};
        while (l + 1 < place.lignes && changee[static_cast<std::size_t>(l + 1)]) ++l, ++b.lignes;
        if (Protocole() == PROTOCOLE::SIXEL) Aligne_sur_sixels(b);
        // Deux bandes qui se touchent n'en font qu'une.
        if (!bandes.empty() && bandes.back().premiere_ligne + bandes.back().lignes >= b.premiere_ligne) {
            BANDE& d = bandes.back();
            d.lignes = std::max(d.premiere_ligne + d.lignes, b.premiere_ligne + b.lignes) - d.premiere_ligne;
            if (Protocole() == PROTOCOLE::SIXEL) Aligne_sur_sixels(d);
        } else {
            bandes.push_back(b);
        }
        l = std::max(l, bandes.back().premiere_ligne + bandes.back().lignes - 1);
    }
}

// Chafa tronque une image sixel à un multiple de six lignes de pixels : la bande grandit
// jusqu'à en être un, sans quoi le bas de l'ancienne image resterait.
void GRAPHIQUE_TERMINAL::Aligne_sur_sixels(BANDE& bande) const {
    while (bande.lignes * hauteur % 6 != 0 && bande.premiere_ligne + bande.lignes < place.lignes) ++bande.lignes;
    while (bande.lignes * hauteur % 6 != 0 && bande.premiere_ligne > 0) --bande.premiere_ligne, ++bande.lignes;
}

void GRAPHIQUE_TERMINAL::Dessine(const std::uint8_t* pixels, std::string& sortie) {
    // En symboles, des courbes blanches se confondent et des lettres de huit points ne se
    // lisent pas : les courbes prennent leur teinte, les textes viennent en caractères.
    // Ce qui a changé se voit sur les pixels du programme : un texte changé n'en laisse
    // pas trace dans l'image préparée, qui n'a plus ses points.
    Bandes_changees(pixels, bandes);
    if (bandes.empty()) return;
    if (tout_redessiner) {
        sortie += "\x1b[0m\x1b[2J";
        rendu.Invalide();
    }
    montre.assign(pixels, pixels + LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE);
    tout_redessiner = false;
    if (Protocole() == PROTOCOLE::SYMBOLES && (teintes || !textes.empty())) {
        Prepare_image(pixels, teintes, textes, teinte);
        pixels = teinte.data();
    }
    for (const BANDE& bande : bandes) Dessine_bande(pixels, bande, sortie);
}

void GRAPHIQUE_TERMINAL::Dessine_bande(const std::uint8_t* pixels, BANDE bande, std::string& sortie) {
    if (Protocole() == PROTOCOLE::SYMBOLES) {
        image.Symboles(pixels, bande, cases);
        Pose_textes(textes, place.colonnes, place.lignes, bande, couleurs, cases);
        rendu.Dessine(cases, bande, sortie);
        return;
    }
    // kitty garde chaque image reçue : celles de la bande s'en vont d'abord.
    if (Protocole() == PROTOCOLE::KITTY)
        for (int l = 0; l < bande.lignes; ++l)
            sortie += "\x1b_Ga=d,d=y,q=2,y=" + std::to_string(place.ligne0 + bande.premiere_ligne + l + 1) + "\x1b\\";
    sortie += Place_curseur(place.ligne0 + bande.premiere_ligne, place.colonne0);
    sortie += image.Octets_image(pixels, bande);
}

std::string GRAPHIQUE_TERMINAL::Efface() const {
    std::string s = Protocole() == PROTOCOLE::KITTY ? "\x1b_Ga=d,q=2\x1b\\" : "";
    return s + "\x1b[0m\x1b[2J";
}

}  // namespace pc::terminal
