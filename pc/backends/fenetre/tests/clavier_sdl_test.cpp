/*
 * Checks the translation of SDL key events into BIOS keyboard values with tables of inputs and
 * expected results, needing neither a window nor an event loop. Traduit_appui gets the key's
 * position, its symbol in the layout and the modifiers, and answers with a BIOS word, a flag for
 * keys left to text input, and a scan code. Balayage_pc is tested alone for the scan code of a
 * position, and Etat_majuscules for the shift-state byte built from SDL modifiers and the previous
 * byte.
 */
#include "pc/backends/fenetre/clavier_sdl.h"

#include <gtest/gtest.h>

#include "pc/texte/touches_bios.h"

namespace pc::fenetre {
namespace {

struct CAS {
    // Printed when an expectation fails, since the loop would otherwise not tell which row was
    // wrong.
    const char* nom;
    SDL_Scancode code;
    SDL_Keycode sym;
    std::uint16_t mod;
    // In these rows a press marked par_texte has a zero word, so that one key does not arrive
    // twice, as a word and as text.
    APPUI attendu;
};

// A constant expression, so that NUM | KMOD_LSHIFT, computed in a wider type, may still narrow to
// mod inside the braces.
constexpr std::uint16_t NUM = KMOD_NUM;

// The last value is the code of the physical key, not the high byte of the word: Alt+F4 expects
// the word 0x6B00 but the scan code 0x3E.
const CAS CAS_TOUCHES[] = {
    {"Échap", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, {bios::ECHAP, false, 0x01}},
    {"Entrée", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, {bios::ENTREE, false, 0x1C}},
    {"Entrée du pavé", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, NUM, {bios::ENTREE, false, 0x1C}},
    {"Ctrl+Entrée", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, {0x1C0A, false, 0x1C}},
    {"Retour arrière", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, {bios::RETOUR_ARRIERE, false, 0x0E}},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, {bios::TAB, false, 0x0F}},
    {"Maj+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, {bios::MAJ_TAB, false, 0x0F}},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, {0x3B00, false, 0x3B}},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, {0x4400, false, 0x44}},
    {"Maj+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, {0x5400, false, 0x3B}},
    {"Ctrl+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RCTRL, {0x6700, false, 0x44}},
    {"Alt+F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, {0x6B00, false, 0x3E}},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, 0, {0x8500, false, 0x57}},
    {"Alt+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LALT, {0x8C00, false, 0x58}},
    {"Haut", SDL_SCANCODE_UP, SDLK_UP, 0, {bios::HAUT, false, 0x48}},
    {"Suppr", SDL_SCANCODE_DELETE, SDLK_DELETE, NUM, {bios::SUPPR, false, 0x53}},
    {"Ctrl+Gauche", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, {bios::CTRL_GAUCHE, false, 0x4B}},
    {"Ctrl+Page haut", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_LCTRL, {bios::CTRL_PAGE_HAUT, false, 0x49}},
    {"Ctrl+Haut reste Haut", SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL, {bios::HAUT, false, 0x48}},
    {"7 du pavé sans Verr Num", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, {bios::DEBUT, false, 0x47}},
    {"7 du pavé avec Verr Num", SDL_SCANCODE_KP_7, SDLK_KP_7, NUM, {0, true, 0x47}},
    {"Maj+7 du pavé avec Verr Num", SDL_SCANCODE_KP_7, SDLK_KP_7, NUM | KMOD_LSHIFT, {bios::DEBUT, false, 0x47}},
    {"- du pavé", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, {0, true, 0x4A}},
    {"lettre : par le texte", SDL_SCANCODE_Q, SDLK_a, 0, {0, true, 0x10}},
    {"Maj+lettre : par le texte", SDL_SCANCODE_Q, SDLK_a, KMOD_LSHIFT, {0, true, 0x10}},
    {"AltGr : par le texte", SDL_SCANCODE_E, SDLK_e, KMOD_RALT, {0, true, 0x12}},
    {"espace", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, {0, true, 0x39}},
    // Alt+lettre : la position (la touche A d'un AZERTY est SDL_SCANCODE_Q, code 10h).
    {"Alt+A en AZERTY", SDL_SCANCODE_Q, SDLK_a, KMOD_LALT, {bios::Alt_lettre('a'), false, 0x10}},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, {bios::Alt_chiffre(1), false, 0x02}},
    {"Alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, {bios::Alt_chiffre(0), false, 0x0B}},
    // Ctrl+lettre : la lettre de la disposition, le code de la position.
    {"Ctrl+A en AZERTY", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, {0x1001, false, 0x10}},
    {"Ctrl+Q en AZERTY", SDL_SCANCODE_A, SDLK_q, KMOD_RCTRL, {0x1E11, false, 0x1E}},
    {"Maj seule", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, {0, false, 0}},
};

TEST(Clavier, ChaqueAppuiDonneSonMotBios) {
    for (const CAS& c : CAS_TOUCHES) {
        APPUI a = Traduit_appui(c.code, c.sym, c.mod);
        EXPECT_EQ(a.mot, c.attendu.mot) << c.nom;
        EXPECT_EQ(a.par_texte, c.attendu.par_texte) << c.nom;
        EXPECT_EQ(a.balayage, c.attendu.balayage) << c.nom;
    }
}

// Codes run on along a row: 1 is 0x02, so =, eleven keys further, is 0x0D; P, nine keys after
// 0x10, is 0x19. An unknown position gives 0.
TEST(Clavier, LaRangeeDesChiffresEtLesLettresSuiventLeJeuDeCodes1) {
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_1), 0x02);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_EQUALS), 0x0D);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_P), 0x19);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_A), 0x1E);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_Z), 0x2C);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_SLASH), 0x35);
    EXPECT_EQ(Balayage_pc(SDL_SCANCODE_UNKNOWN), 0);
}

// The bits add up: left Shift 0x02 and Ctrl 0x04 give 0x06. Of the old byte only 0x80 survives;
// the other bits are rebuilt from mod, so 0xFF with no modifier leaves 0x80.
TEST(Clavier, OctetDEtatDesMajuscules) {
    struct { std::uint16_t mod; std::uint8_t ancien, attendu; } cas[] = {
        {0, 0, 0},
        {KMOD_RSHIFT, 0, 0x01},
        {KMOD_LSHIFT | KMOD_LCTRL, 0, 0x06},
        {KMOD_RALT, 0, 0x08},
        {KMOD_NUM | KMOD_CAPS | KMOD_SCROLL, 0, 0x70},
        {0, 0xFF, 0x80},  // Inser est une bascule que le pilote garde
    };
    for (const auto& c : cas) EXPECT_EQ(Etat_majuscules(c.mod, c.ancien), c.attendu) << c.mod;
}

}  // namespace
}  // namespace pc::fenetre
