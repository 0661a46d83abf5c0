#include "pc/backends/terminal/rendu.h"

#include "pc/cp437.h"
#include "pc/palette.h"

namespace pc::terminal {
namespace {

void Ajoute_parametre(std::string& sgr, int n) {
    if (!sgr.empty()) sgr += ';';
    sgr += std::to_string(n);
}

}  // namespace

RENDU::RENDU(const CAPACITES& c, bool couleurs_directes) : capacites(c), directes(couleurs_directes) {}

void RENDU::Couleur(bool fond, int couleur, std::string& sgr) const {
    if (directes) {
        std::uint32_t rgb = PALETTE_VGA[couleur];
        Ajoute_parametre(sgr, fond ? 48 : 38);
        Ajoute_parametre(sgr, 2);
        for (int decalage : {16, 8, 0}) Ajoute_parametre(sgr, static_cast<int>(rgb >> decalage & 0xFF));
        return;
    }
    int ansi = Couleur_ansi(couleur & 7);
    if (fond) return Ajoute_parametre(sgr, 40 + ansi);
    if (capacites.couleurs >= 16) return Ajoute_parametre(sgr, (couleur & 8 ? 90 : 30) + ansi);
    // Huit couleurs seulement : le gras donne les claires.
    Ajoute_parametre(sgr, couleur & 8 ? 1 : 22);
    Ajoute_parametre(sgr, 30 + ansi);
}

void RENDU::Attribut(std::uint8_t nouveau, std::string& sortie) {
    if (nouveau == attribut) return;
    std::string sgr;
    const bool inconnu = attribut < 0;
    if (inconnu) sgr = "0";
    const int ancien = inconnu ? ~nouveau : attribut;
    if ((ancien ^ nouveau) & 0x80 && !(inconnu && !(nouveau & 0x80))) Ajoute_parametre(sgr, nouveau & 0x80 ? 5 : 25);
    if ((ancien ^ nouveau) & 0x0F) Couleur(false, nouveau & 0x0F, sgr);
    if ((ancien ^ nouveau) & 0x70) Couleur(true, nouveau >> 4 & 7, sgr);
    sortie += "\x1b[" + sgr + 'm';
    attribut = nouveau;
}

void RENDU::Dessine(const ECRAN_TEXTE& e, std::string& sortie) {
    if (tout_redessiner) {
        sortie += capacites.attributs_normaux + capacites.efface;
        ligne = colonne = attribut = curseur_visible = -1;
        forme = nullptr;
    }
    const std::uint8_t* page = e.memoire.data() + e.page_affichee * TAILLE_PAGE;
    for (int l = 0; l < LIGNES_AFFICHEES; ++l) {
        for (int c = 0; c < COLONNES; ++c) {
            const int i = l * COLONNES + c;
            const std::uint8_t caractere = page[i * 2], attr = page[i * 2 + 1];
            const auto valeur = static_cast<std::uint16_t>(caractere | attr << 8);
            if (!tout_redessiner && ombre[i] == valeur) continue;
            ombre[i] = valeur;
            if (l != ligne || c != colonne) sortie += Va_a(l, c);
            Attribut(attr, sortie);
            Ajoute_utf8(sortie, caractere ? Cp437_vers_unicode(caractere) : U' ');
            ligne = l;
            colonne = c + 1;
            if (colonne == COLONNES) ligne = -1;  // retour à la ligne en suspens : position incertaine
        }
    }
    tout_redessiner = false;
    Curseur(e, sortie);
}

void RENDU::Curseur(const ECRAN_TEXTE& e, std::string& sortie) {
    const POSITION_CURSEUR p = e.curseur[e.page_affichee];
    const bool visible = Curseur_visible(e) && p.ligne < LIGNES_AFFICHEES && p.colonne < COLONNES;
    if (!visible) {
        if (curseur_visible != 0) sortie += capacites.cache_curseur;
        curseur_visible = 0;
        return;
    }
    // Pas de demi-bloc au terminal : grand curseur en bloc, petit en soulignement.
    const std::string* voulue = e.fin_curseur - e.debut_curseur >= 3 ? &capacites.bloc : &capacites.souligne;
    if (voulue != forme) sortie += *voulue;
    forme = voulue;
    if (p.ligne != ligne || p.colonne != colonne) sortie += Va_a(p.ligne, p.colonne);
    ligne = p.ligne;
    colonne = p.colonne;
    if (curseur_visible != 1) sortie += capacites.montre_curseur;
    curseur_visible = 1;
}

}  // namespace pc::terminal
