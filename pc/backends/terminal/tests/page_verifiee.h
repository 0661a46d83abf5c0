// Pour les essais du rendu : écrire dans la page, et comparer ce qu'un émulateur montre
// à la page affichée, case par case, curseur compris.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pc/backends/terminal/rendu.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/backends/terminal/tests/emulateur_vt.h"
#include "pc/graphique/palette.h"

namespace pc::terminal::essai {

inline void Ecrit(ECRAN_TEXTE& e, int ligne, int colonne, const std::string& cp437, std::uint8_t attribut,
                  int page = 0) {
    for (std::size_t k = 0; k < cp437.size() && colonne + static_cast<int>(k) < COLONNES; ++k) {
        const int i = page * TAILLE_PAGE + (ligne * COLONNES + colonne + static_cast<int>(k)) * 2;
        e.memoire[i] = static_cast<std::uint8_t>(cp437[k]);
        e.memoire[i + 1] = attribut;
    }
}

struct TERMINAL_ESSAYE {
    const char* term;
    bool directes;
};

// Nom d'essai : xterm_256color, xterm_256color_direct...
inline std::string Nom_terminal(const TERMINAL_ESSAYE& t) {
    std::string nom = std::string(t.term) + (t.directes ? "_direct" : "");
    for (char& c : nom)
        if (c == '-') c = '_';
    return nom;
}

// Ce que doit montrer la case d'après les couleurs que le rendu emploie pour ce terminal.
inline CASE_VUE Attendue(std::uint8_t caractere, std::uint8_t attribut, const CAPACITES& k, bool directes) {
    CASE_VUE v;
    const bool vide = caractere == ' ' || caractere == 0 || caractere == 0xFF;
    v.caractere = vide ? U' ' : Cp437_vers_unicode(caractere);
    const int avant = attribut & 0x0F, fond = attribut >> 4 & 7;
    if (k.couleurs == 0) {
        // Sans couleurs : aucune couleur envoyée, l'intensité en gras (la vidéo inverse est
        // essayée à part, rendu_test).
        v.gras = avant & 8;
    } else if (directes) {
        v.avant = 1 << 24 | static_cast<int>(PALETTE_VGA[avant]);
        v.fond = 1 << 24 | static_cast<int>(PALETTE_VGA[fond]);
    } else {
        v.avant = Couleur_ansi(avant & 7) + (k.couleurs >= 16 ? (avant & 8) : 0);
        v.gras = k.couleurs < 16 && (avant & 8);
        v.fond = Couleur_ansi(fond);
    }
    v.clignote = (attribut & 0x80) != 0;
    return v;
}

// Compare ce que l'émulateur montre à la page affichée ; une case vide n'a que son fond.
inline void Verifie_ecran(const EMULATEUR_VT& vt, const ECRAN_TEXTE& e, const CAPACITES& k, bool directes,
                   const std::string& quoi) {
    ASSERT_EQ(vt.inconnues, "") << quoi;
    int erreurs = 0;
    for (int l = 0; l < LIGNES_AFFICHEES && erreurs < 5; ++l)
        for (int c = 0; c < COLONNES && erreurs < 5; ++c) {
            const int i = e.page_affichee * TAILLE_PAGE + (l * COLONNES + c) * 2;
            const CASE_VUE attendue = Attendue(e.memoire[i], e.memoire[i + 1], k, directes);
            const CASE_VUE& vue = vt.Case(l, c);
            const bool vide = attendue.caractere == U' ';
            const bool bonne = vue.caractere == attendue.caractere && vue.fond == attendue.fond &&
                               (vide || (vue.avant == attendue.avant && vue.clignote == attendue.clignote &&
                                         vue.gras == attendue.gras));
            if (!bonne) {
                ++erreurs;
                ADD_FAILURE() << quoi << " : case " << l << "," << c << " montre U+" << std::hex
                              << static_cast<int>(vue.caractere) << " avant " << vue.avant << " fond " << vue.fond
                              << ", attendu U+" << static_cast<int>(attendue.caractere) << " avant " << attendue.avant
                              << " fond " << attendue.fond;
            }
        }
    const POSITION_CURSEUR p = e.curseur[e.page_affichee];
    EXPECT_EQ(vt.ligne, p.ligne) << quoi;
    EXPECT_EQ(vt.colonne, p.colonne) << quoi;
}

// Une image de plus, rendue puis rejouée : l'émulateur montre la page ; un curseur caché
// reste où le rendu l'a laissé.
inline void Rejoue_image(RENDU& rendu, EMULATEUR_VT& vt, const ECRAN_TEXTE& e, bool curseur_visible,
                         const CAPACITES& k, bool directes, const std::string& quoi) {
    std::string sortie;
    rendu.Dessine(e, sortie);
    vt.Recoit(sortie);
    ECRAN_TEXTE attendu = e;
    if (!curseur_visible)
        attendu.curseur[e.page_affichee] = {static_cast<std::uint8_t>(vt.colonne), static_cast<std::uint8_t>(vt.ligne)};
    Verifie_ecran(vt, attendu, k, directes, quoi);
    if (!k.cache_curseur.empty()) {  // vt100 ne sait pas cacher le curseur
        EXPECT_EQ(vt.curseur_visible, curseur_visible) << quoi;
    }
}

}  // namespace pc::terminal::essai
