// La page affichée traduite en octets pour le terminal : seules les cases changées partent.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "pc/backends/terminal/terminfo.h"
#include "pc/ecran_texte.h"

namespace pc::terminal {

// Couleur du PC (0..15) -> indice ANSI : les bits 0 et 2 s'échangent.
constexpr int Couleur_ansi(int pc) { return (pc & 0x0A) | (pc & 1) << 2 | (pc & 4) >> 2; }

class RENDU {
public:
    // couleurs_directes : RGB exact de la palette VGA (COLORTERM=truecolor ou 24bit).
    RENDU(const CAPACITES& capacites, bool couleurs_directes);

    // Le terminal ne montre plus ce qu'on croit (démarrage, taille, reprise) : tout repartira.
    void Invalide() { tout_redessiner = true; }

    // Ajoute à sortie de quoi amener le terminal à la page affichée de e et à son curseur.
    void Dessine(const ECRAN_TEXTE& e, std::string& sortie);

private:
    void Attribut(std::uint8_t attribut, std::string& sortie);
    void Couleur(bool fond, int couleur, std::string& sortie) const;
    void Curseur(const ECRAN_TEXTE& e, std::string& sortie);

    const CAPACITES& capacites;
    bool directes;
    bool tout_redessiner = true;
    std::array<std::uint16_t, COLONNES * LIGNES_AFFICHEES> ombre{};  // caractère | attribut << 8
    // Ce que le terminal a en ce moment ; -1 : inconnu.
    int ligne = -1, colonne = -1, attribut = -1, curseur_visible = -1;
    const std::string* forme = nullptr;
};

}  // namespace pc::terminal
