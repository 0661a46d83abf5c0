// Film d'une session : les étapes (une touche, ou un redessin complet) et, pour chacune,
// les pages que le programme a montrées. Le projet et la référence ncurses rejouent le même.
//
//     FILM 1
//     E <nom>            une étape commence
//     R                  redessin complet demandé (taille changée)
//     I <ligne> <colonne> <visible> <grand>   puis 4000 octets : une page montrée
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace banc {

struct IMAGE {
    std::array<std::uint8_t, 4000> cases{};  // caractère, attribut
    int ligne = 0, colonne = 0;
    bool curseur_visible = false, curseur_grand = false;
};

struct ETAPE {
    std::string nom;
    bool redessin = false;
    std::vector<IMAGE> images;
};

inline bool Ecrit_film(const std::string& chemin, const std::vector<ETAPE>& etapes) {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "FILM 1\n");
    for (const ETAPE& e : etapes) {
        std::fprintf(f, "E %s\n", e.nom.c_str());
        if (e.redessin) std::fprintf(f, "R\n");
        for (const IMAGE& i : e.images) {
            std::fprintf(f, "I %d %d %d %d\n", i.ligne, i.colonne, i.curseur_visible, i.curseur_grand);
            std::fwrite(i.cases.data(), 1, i.cases.size(), f);
        }
    }
    return std::fclose(f) == 0;
}

inline bool Lit_film(const std::string& chemin, std::vector<ETAPE>& etapes) {
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return false;
    char ligne[256];
    bool bon = std::fgets(ligne, sizeof ligne, f) && std::string(ligne) == "FILM 1\n";
    while (bon && std::fgets(ligne, sizeof ligne, f)) {
        std::string l(ligne);
        if (!l.empty() && l.back() == '\n') l.pop_back();
        if (l.starts_with("E ")) etapes.push_back({l.substr(2), false, {}});
        else if (l == "R" && !etapes.empty()) etapes.back().redessin = true;
        else if (l.starts_with("I ") && !etapes.empty()) {
            IMAGE i;
            int visible = 0, grand = 0;
            bon = std::sscanf(l.c_str(), "I %d %d %d %d", &i.ligne, &i.colonne, &visible, &grand) == 4 &&
                  std::fread(i.cases.data(), 1, i.cases.size(), f) == i.cases.size();
            i.curseur_visible = visible;
            i.curseur_grand = grand;
            etapes.back().images.push_back(i);
        } else bon = false;
    }
    std::fclose(f);
    return bon && !etapes.empty();
}

// Marque de fin d'étape sur la sortie : une chaîne APC qu'aucun des deux rendus n'émet.
constexpr char FIN_ETAPE[] = "\x1b_banc-fin\x1b\\";

}  // namespace banc
