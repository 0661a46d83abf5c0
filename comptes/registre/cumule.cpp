/*
 * Shows a modal panel of totals over the register and puts the screen back on leaving. Cumule
 * obtains the operations once, Calcule turns them into rows ending with a grand total, and Dessine
 * repaints one page of those rows before each key is read. Tab changes the grouping and
 * recalculates, while the paging keys only move the page number. The operations are read through a
 * const span, so nothing here edits them.
 */
#include "comptes/registre/cumule.h"

#include <string>

#include "comptes/donnees/cumul.h"
#include "comptes/donnees/registre.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/sorties/textes_sortie.h"
#include "comptes/registre/zone_ecran.h"
#include "pc/cp437.h"
#include "pc/temps/horloge.h"

namespace comptes {
namespace {

using ecran::TEXTE;

constexpr int LIGNE_TITRES = PREMIERE_LIGNE, LIGNE_AIDE = DERNIERE_LIGNE;
// The title and help lines are both excluded: with 7 and 21, 21 - 7 - 1 leaves 13 rows.
constexpr int PAR_PAGE = LIGNE_AIDE - LIGNE_TITRES - 1;  // lignes 8 à 20
constexpr int COLONNE_LIBELLE = 4, COLONNE_NOMBRE = 40, COLONNE_TOTAL = 55;

// Blanks the 78 inner columns and redraws both frame bars, so a shorter text leaves nothing of the
// previous page behind.
void Ligne_vide(int ligne, std::uint8_t attribut) {
    const auto l = static_cast<std::uint8_t>(ligne);
    ecran::Ecrit_xy(1, l, pc::Cp437("│"), A_GRIS);
    ecran::Ecrit_xy(2, l, ecran::Repete(' ', 78), attribut);
    ecran::Ecrit_xy(80, l, pc::Cp437("│"), A_GRIS);
}

void Ecrit(int colonne, int ligne, const TEXTE& texte, std::uint8_t attribut) {
    ecran::Ecrit_xy(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne), texte, attribut);
}

struct PANNEAU {
    bool par_mois = false;
    int page = 0;
    std::vector<LIGNE_CUMUL> lignes;  // la dernière est le total

    // Rounds up: 13 rows give 25 / 13 = 1 page, 14 give 26 / 13 = 2. After Calcule there is at
    // least the total row, hence at least one page.
    int Pages() const { return (static_cast<int>(lignes.size()) + PAR_PAGE - 1) / PAR_PAGE; }
};

void Calcule(PANNEAU& p, std::span<const OPERATION> operations) {
    p.lignes = p.par_mois ? Cumul_par_mois(operations, pc::Date_dos().an) : Cumul_par_categorie(operations);
    // The total must stay last, because Dessine recognises it by its position to colour it.
    p.lignes.push_back(Ligne_total(operations));
    // The other grouping may have fewer pages, so the old page number could point past its end.
    p.page = 0;
}

void Dessine(const PANNEAU& p) {
    Ligne_vide(LIGNE_TITRES, A_JAUNE);
    Ecrit(COLONNE_LIBELLE, LIGNE_TITRES, pc::Cp437(p.par_mois ? "Par mois" : "Par catégorie"), A_JAUNE);
    Ecrit(COLONNE_NOMBRE, LIGNE_TITRES, pc::Cp437("Opérations"), A_JAUNE);
    Ecrit(COLONNE_TOTAL, LIGNE_TITRES, A_droite("Total", 12), A_JAUNE);
    Ecrit(70, LIGNE_TITRES, A_droite("page " + std::to_string(p.page + 1) + "/" + std::to_string(p.Pages()), 9), A_JAUNE);
    for (int k = 0; k < PAR_PAGE; ++k) {
        const int ligne = LIGNE_TITRES + 1 + k;
        Ligne_vide(ligne, A_BLANC);
        // On the second page (page 1), k = 0 gives row 13. Past the last row, the line just
        // blanked stays empty.
        const std::size_t i = static_cast<std::size_t>(p.page * PAR_PAGE + k);
        if (i >= p.lignes.size()) continue;
        const LIGNE_CUMUL& l = p.lignes[i];
        const std::uint8_t attribut = i + 1 == p.lignes.size() ? A_JAUNE : A_BLANC;
        Ecrit(COLONNE_LIBELLE, ligne, ecran::Gauche(l.libelle, 34), attribut);
        Ecrit(COLONNE_NOMBRE, ligne, A_droite(std::to_string(l.nombre), 10), attribut);
        Ecrit(COLONNE_TOTAL, ligne, A_droite(Texte_montant(l.total), 12), attribut);
    }
    Ligne_vide(LIGNE_AIDE, A_GRIS);
    Ecrit(COLONNE_LIBELLE, LIGNE_AIDE,
          pc::Cp437(p.par_mois ? "Tab : par catégorie" : "Tab : par mois") +
              pc::Cp437("    PgUp PgDn : pages    Échap ou F4 : retour"),
          A_GRIS);
}

}  // namespace

void Cumule() {
    // Must be captured before the first Dessine, since Remet gives back what was on screen at this
    // point.
    const ZONE_ECRAN avant(1, 25);
    const std::span<const OPERATION> operations = Operations_tenues();
    ecran::Curseur(false);
    PANNEAU p;
    Calcule(p, operations);
    for (;;) {
        Dessine(p);
        const ecran::TOUCHE t = ecran::Lit_touche();
        if (t == ecran::T_ECHAP || t == ecran::T_F4) break;
        if (t == ecran::T_TAB) {
            p.par_mois = !p.par_mois;
            Calcule(p, operations);
        } else if (t == ecran::T_PAGE_BAS && p.page + 1 < p.Pages()) {
            ++p.page;
        } else if (t == ecran::T_PAGE_HAUT && p.page > 0) {
            --p.page;
        }
    }
    avant.Remet();
}

}  // namespace comptes
