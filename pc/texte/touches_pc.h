// D'une touche du clavier PC (son code de balayage) et des modificateurs tenus au mot du
// BIOS : ce que partagent les pilotes qui voient des touches par leur position.
#pragma once
#include <cstdint>

namespace pc::bios {

// Le modificateur au sens du BIOS : 0 aucun, 1 Maj, 2 Ctrl, 3 Alt (Alt l'emporte).
constexpr int Modificateur(bool alt_gauche, bool ctrl, bool maj) { return alt_gauche ? 3 : ctrl ? 2 : maj ? 1 : 0; }

struct MOT_DE_TOUCHE {
    std::uint16_t mot = 0;   // à déposer tout de suite (0 : rien)
    bool par_texte = false;  // le caractère viendra du texte tapé, joint à ce balayage
};

// balayage : code de la touche (jeu 1) ; deplacement : flèches grises, ou pavé sans
// chiffres ; lettre : la touche selon la disposition, pour Ctrl+lettre (minuscule).
MOT_DE_TOUCHE Mot_de_touche(std::uint8_t balayage, int modificateur, bool deplacement, char32_t lettre);

}  // namespace pc::bios
