// Ce que le rendu croit que le terminal montre : cases, curseur, attribut courant.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "pc/backends/terminal/jeu_caracteres.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"

namespace pc::terminal {

constexpr int CASES = COLONNES * LIGNES_AFFICHEES;
constexpr std::uint32_t CASE_INCONNUE = 0xFFFFFFFF;

// Une case telle qu'elle se voit : caractère | attribut << 8. Une case vide (espace, 0, FF)
// ne montre que son fond : elle s'écrit avec n'importe quelle couleur de caractère.
constexpr std::uint32_t Case_visible(std::uint8_t caractere, std::uint8_t attribut) {
    if (caractere == ' ' || caractere == 0 || caractere == 0xFF) return ' ' | (attribut & 0x70) << 8;
    return caractere | attribut << 8;
}
constexpr bool Case_vide(std::uint32_t c) { return (c & 0xFF) == ' '; }
constexpr std::uint8_t Attribut_de(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint32_t Case_vide_de_fond(int attribut) { return ' ' | (attribut & 0x70) << 8; }

inline void Ajoute_glyphe(std::string& sortie, std::uint32_t c) {
    if (Case_vide(c)) sortie += ' ';
    else sortie += Glyphe_terminal(static_cast<std::uint8_t>(c));
}

struct ETAT_TERMINAL {
    std::array<std::uint32_t, CASES> ombre;
    // ligne -1 : position inconnue ; colonne -1 seule : colonne inconnue (après la
    // dernière colonne, le retour à la ligne est en suspens et varie d'un terminal à l'autre).
    int ligne = -1, colonne = -1;
    // -1 : celui de sgr0, couleurs du terminal.
    int attribut = -1;

    ETAT_TERMINAL() { ombre.fill(CASE_INCONNUE); }
    // Une case vient d'être écrite en (ligne, colonne).
    void Avance() { colonne = colonne + 1 < COLONNES ? colonne + 1 : -1; }
    // Case affichable par simple réécriture, sans changer d'attribut.
    bool Reecrivable(std::uint32_t c) const {
        if (c == CASE_INCONNUE || attribut < 0) return false;
        return Case_vide(c) ? ((Attribut_de(c) ^ attribut) & 0x70) == 0 : Attribut_de(c) == attribut;
    }
};

// Une ligne de l'ombre et l'état du curseur : de quoi essayer une voie puis revenir.
struct REPERE {
    std::array<std::uint32_t, COLONNES> cases;
    int ligne, colonne, attribut;

    REPERE(const ETAT_TERMINAL& e, int l) : ligne(e.ligne), colonne(e.colonne), attribut(e.attribut) {
        std::copy_n(e.ombre.begin() + l * COLONNES, COLONNES, cases.begin());
    }
    void Remet(ETAT_TERMINAL& e, int l) const {
        std::copy(cases.begin(), cases.end(), e.ombre.begin() + l * COLONNES);
        e.ligne = ligne;
        e.colonne = colonne;
        e.attribut = attribut;
    }
};

}  // namespace pc::terminal
