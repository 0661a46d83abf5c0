#include "pc/backends/terminal/rendu_image.h"

#include "pc/cp437.h"

namespace pc::terminal {
namespace {

void Ajoute_couleur(bool fond, std::int32_t c, COULEURS couleurs, std::string& sgr) {
    if (!sgr.empty()) sgr += ';';
    if (couleurs == COULEURS::DIRECTES) {
        sgr += (fond ? "48;2;" : "38;2;") + std::to_string(c >> 16 & 0xFF) + ';' + std::to_string(c >> 8 & 0xFF) + ';' +
               std::to_string(c & 0xFF);
        return;
    }
    // Colours 0 to 7 use codes 30-37 or 40-47, the next eight 90-97 or 100-107: foreground 12
    // gives 90 + 4 = 94.
    const int base = c < 8 ? (fond ? 40 : 30) : (fond ? 100 : 90);
    sgr += std::to_string(base + (c & 7));
}

}  // namespace

void RENDU_IMAGE::Place(int c, int l, int l0, int c0) {
    colonnes = c;
    lignes = l;
    ligne0 = l0;
    colonne0 = c0;
    ombre.assign(static_cast<std::size_t>(c) * l, CASE_IMAGE{});
    tout_redessiner = true;
}

// Sur la même ligne, quelques cases plus loin : un saut court plutôt que l'adresse entière ;
// au début de la ligne suivante, retour et saut de ligne (jamais sur la dernière : rien ne
// défile), puis le saut court jusqu'à la colonne.
void RENDU_IMAGE::Va_a(int l, int c, std::string& sortie) const {
    if (l == ligne && c == colonne) return;
    const auto saut = [](int n) { return n == 1 ? std::string("\x1b[C") : "\x1b[" + std::to_string(n) + 'C'; };
    if (l == ligne && colonne >= 0 && c > colonne) {
        sortie += saut(c - colonne);
        return;
    }
    const std::string adresse = "\x1b[" + std::to_string(l + 1) + ';' + std::to_string(c + 1) + 'H';
    if (ligne >= 0 && l == ligne + 1 && (c == 0 || 2 + saut(c).size() < adresse.size())) {
        sortie += c == 0 ? std::string("\r\n") : "\r\n" + saut(c);
        return;
    }
    sortie += adresse;
}

// Une espace ne montre que son fond : l'encre en cours lui va, quelle qu'elle soit.
void RENDU_IMAGE::Couleurs(const CASE_IMAGE& k, std::string& sortie) {
    std::string sgr;
    const bool encre_vue = k.symbole != U' ';
    if (encre_vue && k.avant != avant) Ajoute_couleur(false, k.avant, couleurs, sgr);
    if (k.fond != fond) Ajoute_couleur(true, k.fond, couleurs, sgr);
    if (!sgr.empty()) sortie += "\x1b[" + sgr + 'm';
    if (encre_vue) avant = k.avant;
    fond = k.fond;
}

void RENDU_IMAGE::Dessine(const std::vector<CASE_IMAGE>& cases, BANDE bande, std::string& sortie) {
    // With the cursor forgotten as well, the first cell sent gets an absolute address.
    if (tout_redessiner) ligne = colonne = avant = fond = -1;
    for (int l = 0; l < bande.lignes; ++l) {
        const int ligne_image = bande.premiere_ligne + l;
        if (ligne_image < 0 || ligne_image >= lignes) continue;
        for (int c = 0; c < colonnes; ++c) {
            const CASE_IMAGE& k = cases[static_cast<std::size_t>(l) * colonnes + c];
            // cases is indexed from the band's first row, ombre from the image's: with
            // premiere_ligne 10, l = 2 is compared with row 12.
            CASE_IMAGE& vue = ombre[static_cast<std::size_t>(ligne_image) * colonnes + c];
            if (!tout_redessiner && vue == k) continue;
            vue = k;
            const int lt = ligne0 + ligne_image, ct = colonne0 + c;
            Va_a(lt, ct, sortie);
            Couleurs(k, sortie);
            Ajoute_utf8(sortie, k.symbole);
            ligne = lt;
            colonne = ct + 1;
        }
    }
    // A band covering part of the image leaves the flag set, since rows outside it may not have
    // been sent yet.
    if (bande.premiere_ligne == 0 && bande.lignes >= lignes) tout_redessiner = false;
}

}  // namespace pc::terminal
