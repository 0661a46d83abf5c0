// Touches SDL (codes de position) vers les mots du clavier BIOS.
#pragma once
#include <SDL2/SDL_keyboard.h>

#include <cstdint>

namespace pc::fenetre {

// Code de balayage PC (jeu 1) de la touche à cette position ; 0 si le PC n'en a pas.
std::uint8_t Balayage_pc(SDL_Scancode code);

// Ce que donne un appui. Un caractère imprimable arrive par SDL_TEXTINPUT (touches
// mortes, AltGr, disposition) : l'appui n'en donne alors que le code de balayage.
struct APPUI {
    std::uint16_t mot = 0;          // à déposer tout de suite (0 : rien)
    bool par_texte = false;         // le caractère suivra par SDL_TEXTINPUT
    std::uint8_t balayage = 0;      // à joindre à ce caractère
};

// sym : la touche selon la disposition (pour Ctrl+lettre) ; mod : SDL_Keymod.
// Alt gauche est Alt ; Alt droit est AltGr et laisse passer le caractère.
APPUI Traduit_appui(SDL_Scancode code, SDL_Keycode sym, std::uint16_t mod);

// Octet 0040:0017 : bit 7 (Inser) est gardé de l'ancien, c'est une bascule du pilote.
std::uint8_t Etat_majuscules(std::uint16_t mod, std::uint8_t ancien);

}  // namespace pc::fenetre
