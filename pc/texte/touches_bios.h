// Mots du clavier BIOS (balayage << 8 | caractère) que les pilotes produisent.
#pragma once
#include <cstdint>

namespace pc::bios {

constexpr std::uint16_t Mot(std::uint8_t balayage, std::uint8_t caractere = 0) {
    return static_cast<std::uint16_t>(balayage << 8 | caractere);
}

constexpr std::uint16_t ECHAP = 0x011B, ENTREE = 0x1C0D, RETOUR_ARRIERE = 0x0E08;
constexpr std::uint16_t TAB = 0x0F09, MAJ_TAB = 0x0F00, ESPACE = 0x3920;
constexpr std::uint16_t HAUT = 0x4800, BAS = 0x5000, GAUCHE = 0x4B00, DROITE = 0x4D00;
constexpr std::uint16_t DEBUT = 0x4700, FIN = 0x4F00, PAGE_HAUT = 0x4900, PAGE_BAS = 0x5100;
constexpr std::uint16_t INSER = 0x5200, SUPPR = 0x5300;
constexpr std::uint16_t CTRL_GAUCHE = 0x7300, CTRL_DROITE = 0x7400, CTRL_FIN = 0x7500;
constexpr std::uint16_t CTRL_PAGE_BAS = 0x7600, CTRL_DEBUT = 0x7700, CTRL_PAGE_HAUT = 0x8400;
constexpr std::uint16_t CTRL_IMPR = 0x7200;

// Touches de fonction 1..12 ; modificateur : 0 aucun, 1 Maj, 2 Ctrl, 3 Alt.
constexpr std::uint16_t Fonction(int n, int modificateur = 0) {
    if (n <= 10) {
        constexpr std::uint8_t base[] = {0x3B, 0x54, 0x5E, 0x68};
        return Mot(static_cast<std::uint8_t>(base[modificateur] + n - 1));
    }
    constexpr std::uint8_t base11[] = {0x85, 0x87, 0x89, 0x8B};
    return Mot(static_cast<std::uint8_t>(base11[modificateur] + n - 11));
}

// Alt + chiffre de la rangée du haut (1..9, 0).
constexpr std::uint16_t Alt_chiffre(int chiffre) {
    return Mot(static_cast<std::uint8_t>(chiffre == 0 ? 0x81 : 0x77 + chiffre));
}

// Code de balayage de la touche qui porte cette lettre sur un clavier AZERTY (0 si aucune).
std::uint8_t Balayage_lettre_azerty(char lettre);

// Alt + lettre AZERTY : le code de balayage de la touche, caractère 0.
inline std::uint16_t Alt_lettre(char lettre) { return Mot(Balayage_lettre_azerty(lettre)); }

// Un caractère tapé (page 437) : balayage de sa touche quand on le connaît.
std::uint16_t Caractere(std::uint8_t c);

}  // namespace pc::bios
