#include "pc/texte/touches_pc.h"

#include "pc/texte/touches_bios.h"

namespace pc::bios {
namespace {

// Flèches, Début, Fin, pages, Inser, Suppr : caractère 0 ; Ctrl en change certaines.
std::uint16_t Deplacement(std::uint8_t b, int m) {
    if (m == 2) {
        switch (b) {
            case 0x4B: return CTRL_GAUCHE;
            case 0x4D: return CTRL_DROITE;
            case 0x4F: return CTRL_FIN;
            case 0x51: return CTRL_PAGE_BAS;
            case 0x47: return CTRL_DEBUT;
            case 0x49: return CTRL_PAGE_HAUT;
            default: break;
        }
    }
    return Mot(b);
}

// Touches de commande : leur mot ne dépend pas de la disposition.
std::uint16_t Commande(std::uint8_t b, int m) {
    switch (b) {
        case 0x01: return ECHAP;
        // Alt+Retour arrière : 0E00 comme au BIOS (l'annulation du registre).
        case 0x0E: return m == 2 ? Mot(0x0E, 0x7F) : m == 3 ? Mot(0x0E) : RETOUR_ARRIERE;
        case 0x0F: return m == 1 ? MAJ_TAB : TAB;
        case 0x1C: return m == 2 ? Mot(0x1C, 0x0A) : ENTREE;
        default: break;
    }
    if (b >= 0x3B && b <= 0x44) return Fonction(b - 0x3B + 1, m);
    if (b == 0x57 || b == 0x58) return Fonction(b - 0x57 + 11, m);
    return 0;
}

// Alt + touche imprimable : le code de la touche, caractère 0 ; la rangée des
// chiffres a ses codes à part (Alt+1 = 7800).
std::uint16_t Alt_imprimable(std::uint8_t b) {
    if (b >= 0x02 && b <= 0x0D) return Mot(static_cast<std::uint8_t>(b + 0x76));
    if (b == 0x39) return ESPACE;
    return Mot(b);
}

// Ctrl + lettre (selon la disposition) : le caractère de commande.
std::uint16_t Ctrl_imprimable(std::uint8_t b, char32_t lettre) {
    if (lettre >= 'a' && lettre <= 'z') return Mot(b, static_cast<std::uint8_t>(lettre - 'a' + 1));
    switch (lettre) {
        case '[': return Mot(b, 0x1B);
        case '\\': return Mot(b, 0x1C);
        case ']': return Mot(b, 0x1D);
        case ' ': return ESPACE;
        default: return 0;
    }
}

}  // namespace

MOT_DE_TOUCHE Mot_de_touche(std::uint8_t b, int m, bool deplacement, char32_t lettre) {
    if (b == 0) return {};
    if (std::uint16_t mot = Commande(b, m)) return {mot, false};
    if (deplacement) return {Deplacement(b, m), false};
    if (m == 3) return {Alt_imprimable(b), false};
    if (m == 2) return {Ctrl_imprimable(b, lettre), false};
    return {0, true};
}

}  // namespace pc::bios
