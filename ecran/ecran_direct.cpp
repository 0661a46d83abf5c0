// Écriture directe dans la mémoire de l'écran texte, curseur et couleurs.
#include "ecran/ecran.h"
#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"

namespace ecran {
namespace {

constexpr std::uint16_t FIN_PAGE = pc::TAILLE_PAGE;

}  // namespace

// Coordinates start at 1, and a row is 80 cells of two bytes: (1,1) gives 0 and (80,25) gives 24 *
// 160 + 158 = 3998.
std::uint16_t Offset_ecran(std::uint16_t colonne, std::uint16_t ligne) {
    return static_cast<std::uint16_t>((ligne - 1) * 160 + (colonne - 1) * 2);
}

void Ecrit_xy(std::uint8_t colonne, std::uint8_t ligne, const TEXTE& texte, std::uint8_t attribut) {
    std::uint8_t* page0 = pc::Memoire_video();
    std::uint16_t position = Offset_ecran(colonne, ligne);
    // Au-delà de la page, on s'arrête plutôt que d'écrire ailleurs.
    for (char c : texte) {
        // Both bytes of the cell must fit in the page. Text passing column 80 continues on the
        // next row.
        if (position + 1 >= FIN_PAGE) return;
        page0[position] = static_cast<std::uint8_t>(c);
        page0[position + 1] = attribut;
        position += 2;
    }
}

void Place_curseur(std::uint8_t colonne, std::uint8_t ligne) {
    // An off-screen position is ignored and the cursor stays where it was.
    if (colonne < 1 || colonne > 80 || ligne < 1 || ligne > 25) return;
    pc::Bios_place_curseur(0, static_cast<std::uint8_t>(ligne - 1), static_cast<std::uint8_t>(colonne - 1));
}

void Forme_curseur(std::uint8_t premiere, std::uint8_t derniere) { pc::Bios_forme_curseur(premiere, derniere); }

// Hiding changes only the cursor's shape, not its position.
void Curseur(bool visible) {
    if (visible)
        Forme_curseur(5, 6);
    else
        Forme_curseur(15, 15);
}

void Couleurs(std::uint8_t couleur_texte, std::uint8_t couleur_fond) {
    std::uint8_t attribut = pc::Attribut_texte();
    attribut = static_cast<std::uint8_t>((attribut & 0x8F) | ((couleur_fond & 7) * 16));
    // Any high bit in the text colour becomes the blink bit: text 30 (0x1E) gives 0x8E, and with
    // background 1 the attribute is 0x9E.
    std::uint8_t couleur = (couleur_texte & 0xF0) ? static_cast<std::uint8_t>((couleur_texte & 0x0F) | 0x80)
                                                   : couleur_texte;
    // The mask keeps only the new background, dropping the old blink and text colour.
    attribut = static_cast<std::uint8_t>((attribut & 0x70) | couleur);
    pc::Fixe_attribut_texte(attribut);
}

}  // namespace ecran
