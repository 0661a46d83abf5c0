// Ce que l'entrée terminfo de TERM dit du terminal : séquences de sortie et touches.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pc::terminal {

struct CAPACITES {
    std::string entre_ecran, quitte_ecran;       // écran de remplacement (smcup, rmcup)
    std::string pave_application, pave_normal;   // smkx, rmkx
    std::string cache_curseur, montre_curseur;   // civis, cnorm
    std::string efface;                          // clear
    std::string attributs_normaux;               // sgr0
    std::string bloc, souligne, forme_normale;   // formes du curseur ; vides si impossible
    int couleurs = 8;
    std::vector<std::pair<std::string, std::uint16_t>> touches;  // séquence -> mot BIOS
};

// Charge l'entrée de $TERM pour ce descripteur ; faux, avec la raison en français, sinon.
bool Charge_terminfo(int fd, CAPACITES& capacites, std::string& raison);

// Place le curseur (0-based) ; n'a de sens qu'après Charge_terminfo.
std::string Va_a(int ligne, int colonne);

}  // namespace pc::terminal
