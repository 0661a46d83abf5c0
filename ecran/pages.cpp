// Pages de texte, attributs des cases et état du clavier, au niveau du BIOS.
#include <cstring>

#include "ecran/ecran.h"
#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"

namespace ecran {
namespace {

// 25 lines of 160 bytes. A page holds 4096 bytes, so the 96 bytes after this mark exist in memory
// but not on screen.
constexpr int FIN_ECRAN = 4000;
std::uint8_t etat_clavier = 0;

// With relire false the answer comes from the snapshot in etat_clavier, 0 before the first read,
// so several keys can be tested against the same instant.
bool Bit_etat(int bit, bool relire) {
    if (relire) Lit_etat_clavier();
    return (etat_clavier >> bit) & 1;
}

}  // namespace

void Page_active(std::uint8_t page) { pc::Bios_page_affichee(page); }

// An out-of-range page number leaves memory untouched; memmove also allows source and destination
// to be the same page.
void Copie_page(std::uint8_t source, std::uint8_t destination) {
    if (source >= pc::NB_PAGES || destination >= pc::NB_PAGES) return;
    std::uint8_t* memoire = pc::Memoire_video();
    std::memmove(memoire + destination * pc::TAILLE_PAGE, memoire + source * pc::TAILLE_PAGE, pc::TAILLE_PAGE);
}

void Remplit_ecran() {
    std::uint8_t* page0 = pc::Memoire_video();
    for (int i = 0; i < pc::TAILLE_PAGE; i += 2) {
        page0[i] = 0xB0;
        page0[i + 1] = pc::Attribut_texte();
    }
}

// Positions count from 1. The bounds check covers the page, not the line, so a width running past
// column 80 continues on the next line.
void Eteint_zone(std::uint8_t colonne, std::uint8_t ligne, std::uint8_t largeur, std::uint8_t hauteur) {
    std::uint8_t* page0 = pc::Memoire_video();
    for (int l = ligne; l < ligne + hauteur; ++l)
        for (int c = colonne; c < colonne + largeur; ++c) {
            // Hors de la page 0, la case est ignorée comme toute position hors écran.
            const int position = (l - 1) * 160 + (c - 1) * 2;
            if (position < 0 || position + 1 >= pc::TAILLE_PAGE) continue;
            std::uint8_t& attribut = page0[position + 1];
            // With bit 3 set, that bit alone goes and the background stays: 0x1F gives 0x17.
            // Without it the whole attribute becomes 7, so 0x40 loses its background.
            attribut = (attribut & 8) ? static_cast<std::uint8_t>(attribut & ~8) : 7;
        }
}

void Attribut_xy(std::uint8_t colonne, std::uint8_t ligne, std::uint8_t attribut, std::uint16_t nombre) {
    std::uint8_t* page0 = pc::Memoire_video();
    int position = ligne * 160 + colonne * 2;
    for (std::uint16_t i = 0; i < nombre; ++i) {
        if (position >= FIN_ECRAN) position = 0;
        page0[position + 1] = attribut;
        position += 2;
    }
}

void Attend_touche() {
    while (pc::Bios_touche_prete()) pc::Bios_lit_clavier();
    // The buffer has just been emptied, so this read waits for a fresh key.
    pc::Bios_lit_clavier();
    if (pc::Bios_touche_prete()) pc::Bios_lit_clavier();
}

void Vide_clavier() {
    while (pc::Bios_touche_prete()) pc::Bios_lit_clavier();
}

void Lit_etat_clavier() { etat_clavier = pc::Etat_clavier_bios(); }

bool Shift_droit(bool relire) { return Bit_etat(0, relire); }
bool Shift_gauche(bool relire) { return Bit_etat(1, relire); }
bool Ctrl_enfonce(bool relire) { return Bit_etat(2, relire); }
bool Alt_enfonce(bool relire) { return Bit_etat(3, relire); }
bool Arret_defil(bool relire) { return Bit_etat(4, relire); }
bool Verr_num(bool relire) { return Bit_etat(5, relire); }
bool Verr_maj(bool relire) { return Bit_etat(6, relire); }
bool Inser_actif(bool relire) { return Bit_etat(7, relire); }

}  // namespace ecran
