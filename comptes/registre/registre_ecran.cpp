/*
 * Draws the register on an 80 by 25 text screen and moves the view through it. Constant tables
 * describe the frame, the headings and the columns, and the drawing functions walk through them.
 * The shared vue ties an operation number, counted from 1, to the screen row it occupies, so both
 * halves must change together. The page and step functions draw rows as inactive; showing the
 * current one as active takes a separate call to Affiche_ligne.
 */
#include "comptes/registre/registre_ecran.h"

#include "comptes/registre/champs.h"
#include "comptes/registre/solde_courant.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/temps/horloge.h"

namespace comptes {

VUE vue;

namespace {

using ecran::TEXTE;

// Le cadre, ligne par ligne ; les lignes 7 à 21 reprennent la ligne 5.
struct LIGNE_CADRE {
    int ligne;
    const char* texte;  // UTF-8
    std::uint8_t attribut;
};
constexpr const char* LIGNE_REGLEE = "│        │         │  │       │          │                    │             │  │";
constexpr const char* REGLE_COURANTE =
    "┼        ┼         ┼  ┼       ┼          ┼                    ┼             ┼  ┼";
constexpr LIGNE_CADRE CADRE[] = {
    {1, "┌F1────┐┌F2────┐┌F3────┐┌F4────┐┌F5────┐┌F6────┐┌F7────┐┌F8────┐┌F9────┐┌F10───┐", A_JAUNE},
    {2, "│      ││      ││      ││      ││      ││      ││      ││      ││      ││      │", A_JAUNE},
    {3, "└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘", A_JAUNE},
    {4, "┌────────┬─────────┬──┬───────┬──────────┬────────────────────┬─────────────┬──┐", A_GRIS},
    {5, LIGNE_REGLEE, A_GRIS},
    {6, "├────────┼─────────┼──┼───────┼──────────┼────────────────────┼─────────────┼──┤", A_GRIS},
    {22, "├────────┴─────────┴──┴────┬──┴──────────┴─────────┬──────────┴─────────────┴──┤", A_GRIS},
    {23, "│                          │                       │                           │", A_GRIS},
    {24, "└──────────────────────────┴───────────────────────┴───────────────────────────┘", A_GRIS},
    {25, "  Le   -  -     Utilisateur :            Compte :                              ", A_BLANC},
};

struct TEXTE_PLACE {
    int colonne, ligne;
    const char* texte;  // UTF-8
    std::uint8_t attribut;
};
constexpr TEXTE_PLACE INSCRIPTIONS[] = {
    {4, 5, "Date", A_JAUNE},          {12, 5, "Montant", A_JAUNE},      {21, 5, "Ty", A_JAUNE},
    {24, 5, "Numéro", A_JAUNE},       {32, 5, "Catégorie", A_JAUNE},    {44, 5, "Tiers", A_JAUNE},
    {65, 5, "Notes", A_JAUNE},        {78, 5, "Vf", A_JAUNE},           {4, 23, "Solde Carte =", A_BLANC},
    {30, 23, "Solde Net =", A_BLANC}, {54, 23, "Solde Banque =", A_BLANC}, {15, 25, "│", A_ROUGE},
    {40, 25, "│", A_ROUGE},           {67, 25, "│", A_ROUGE},
};

constexpr const char* ETIQUETTES[] = {"Compte", "Usager", "Coche ", "Cumule", "Trouve",
                                      "Rappr.", "Imprim", "Modif.", " Aide ", " Fin  "};

// Colonnes des champs d'une ligne, et comment chacun s'y aligne.
enum class ALIGNE { DROITE, GAUCHE, TEL_QUEL };
struct COLONNE {
    CHAMP champ;
    int colonne, largeur;
    ALIGNE aligne;
};
// Start column and width fit between the vertical rules: the date fills columns 2 to 9, a rule
// stands at 10, and the amount fills 11 to 19.
constexpr COLONNE COLONNES_LIGNE[] = {
    {CHAMP::DATE, 2, 8, ALIGNE::DROITE},       {CHAMP::MONTANT, 11, 9, ALIGNE::TEL_QUEL},
    {CHAMP::TYPE, 21, 2, ALIGNE::DROITE},      {CHAMP::NUMERO, 24, 7, ALIGNE::DROITE},
    {CHAMP::CATEGORIE, 32, 10, ALIGNE::GAUCHE}, {CHAMP::TIERS, 43, 20, ALIGNE::GAUCHE},
    {CHAMP::NOTES, 64, 13, ALIGNE::GAUCHE},    {CHAMP::MARQUE, 78, 1, ALIGNE::TEL_QUEL},
};

void Ecrit(int colonne, int ligne, const char* utf8, std::uint8_t attribut) {
    ecran::Ecrit_xy(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne), pc::Cp437(utf8), attribut);
}

// Pads but does not cut: text longer than its column comes back at full length.
TEXTE Aligne(const TEXTE& texte, const COLONNE& c) {
    if (c.aligne == ALIGNE::GAUCHE) return Complete(texte, ' ', static_cast<std::uint8_t>(c.largeur));
    if (c.aligne == ALIGNE::DROITE && static_cast<int>(texte.size()) < c.largeur)
        return TEXTE(c.largeur - texte.size(), ' ') + texte;
    return texte;
}

// Lignes de la table, colonnes 2 à 79 : ce que les défilements déplacent.
void Defile(bool vers_le_haut, int ligne1) {
    if (vers_le_haut)
        pc::Defile_haut(2, ligne1, 79, DERNIERE_LIGNE);
    else
        pc::Defile_bas(2, ligne1, 79, DERNIERE_LIGNE);
}

}  // namespace

// The order matters because later text overwrites earlier text: the frame first, then the empty
// rows, then the headings. The balance heading comes last since it covers "Notes" at the same
// place.
void Dessine_ecran() {
    ecran::Curseur(false);
    for (const LIGNE_CADRE& l : CADRE) Ecrit(1, l.ligne, l.texte, l.attribut);
    for (int r = PREMIERE_LIGNE; r <= DERNIERE_LIGNE; ++r) Ecrit_ligne_vide(r);
    for (const TEXTE_PLACE& t : INSCRIPTIONS) Ecrit(t.colonne, t.ligne, t.texte, t.attribut);
    if (Solde_courant_montre()) Ecrit(65, 5, "Solde", A_JAUNE);
    ecran::Curseur(true);
}

void Ecrit_etiquettes() {
    // Each box is 8 columns wide with 6 inside, so label 1 starts at column 2 and label 10 at
    // column 74.
    for (int k = 1; k <= 10; ++k) Ecrit(8 * k - 6, 2, ETIQUETTES[k - 1], A_JAUNE);
}

void Ecrit_date_du_jour() {
    const pc::DATE_DOS d = pc::Date_dos();
    ecran::Ecrit_xy(6, 25, ecran::Chiffres(d.jour, 2), A_BLANC);
    ecran::Ecrit_xy(9, 25, ecran::Chiffres(d.mois, 2), A_BLANC);
    ecran::Ecrit_xy(12, 25, ecran::Chiffres(d.an % 100, 2), A_BLANC);
}

void Ecrit_indicateur() {
    // Pads to three characters so the figures stay in place: 4 of 4 reads "  4 /   4". A number of
    // four digits is not cut and widens the text.
    auto trois = [](int n) {
        TEXTE t = std::to_string(n);
        return t.size() < 3 ? TEXTE(3 - t.size(), ' ') + t : t;
    };
    ecran::Ecrit_xy(70, 25, trois(vue.courante) + " / " + trois(registre.nombre), A_BLANC);
}

TEXTE Complete(TEXTE s, char c, std::uint8_t w) {
    if (s.size() < w) s.append(w - s.size(), c);
    return s;
}

void Ecrit_ligne_vide(int ligne) { Ecrit(1, ligne, LIGNE_REGLEE, A_GRIS); }
void Ecrit_regle_courante(int ligne) { Ecrit(1, ligne, REGLE_COURANTE, A_JAUNE); }

// Draws operation i on row r. The rule is written first and wipes the whole row, then the fields
// go over it. The text attribute is saved at the start and restored at the end, so callers keep
// their own colour.
void Affiche_ligne(int i, int r, bool actif) {
    const std::uint8_t attribut = pc::Attribut_texte();
    if (actif)
        Ecrit_regle_courante(r);
    else
        Ecrit_ligne_vide(r);
    const OPERATION& op = Operation(i);
    const auto ligne = static_cast<std::uint8_t>(r);
    for (const COLONNE& c : COLONNES_LIGNE) {
        TEXTE texte = c.champ == CHAMP::MONTANT ? Montant_a_l_ecran(Montant(op)) : Texte_champ(op, c.champ);
        // Tab : le solde après l'opération, calé à droite, à la place des notes.
        if (c.champ == CHAMP::NOTES && Solde_courant_montre())
            texte = Aligne(Texte_solde_courant(i), {CHAMP::NOTES, c.colonne, c.largeur, ALIGNE::DROITE});
        // A balance already padded to 13 columns passes through the left alignment of the notes
        // column unchanged.
        ecran::Ecrit_xy(static_cast<std::uint8_t>(c.colonne), ligne, Aligne(texte, c), A_BLANC);
    }
    // The flag is a blank cell whose background carries the colour: red when the operation has it,
    // black when not.
    ecran::Ecrit_xy(79, ligne, " ", Porte_fanion(op) ? A_ROUGE : A_NOIR);
    pc::Fixe_attribut_texte(attribut);
    if (actif) ecran::Place_curseur(2, ligne);
}

void Premiere_page() {
    // Operation k goes on row k + 6, so 1 to 15 fill rows 7 to 21. Positions past the end of the
    // register are blanked on screen and also handed to Vide_operation.
    for (int k = 1; k <= 15; ++k) {
        if (k > registre.nombre) {
            Ecrit_ligne_vide(k + 6);
            Vide_operation(k);
        } else {
            Affiche_ligne(k, k + 6, false);
        }
    }
    // Registre vide : aucune opération courante, plutôt qu'une case hors du registre.
    vue.courante = registre.nombre > 0 ? 1 : 0;
    vue.ligne_courante = PREMIERE_LIGNE;
}

void Derniere_page() {
    const int nombre = registre.nombre;
    // Up to 14 operations fit from the top with row 21 left free, so the first page serves. With
    // 14 the current row is 20; with none it is 6, just above the table.
    if (nombre <= 14) {
        Premiere_page();
        vue.ligne_courante = static_cast<std::uint8_t>(nombre + 6);
    } else {
        // With 20 operations this shows 7 to 20 on rows 7 to 20, and row 21 stays empty below the
        // last one.
        for (int k = 1; k <= 14; ++k) Affiche_ligne(nombre - 14 + k, k + 6, false);
        Ecrit_ligne_vide(DERNIERE_LIGNE);
        vue.ligne_courante = DERNIERE_LIGNE - 1;
    }
    // Set after the branches, because Premiere_page has just put the first operation there.
    vue.courante = static_cast<std::int16_t>(nombre);
}

void Monte() {
    if (vue.courante <= 1) return;
    // The row being left is redrawn as inactive before the index moves, while vue still points at
    // it.
    Affiche_ligne(vue.courante, vue.ligne_courante, false);
    --vue.courante;
    // On the top row the table scrolls down and the current row stays at 7. The row freed by the
    // scroll is not filled here; the caller has to draw the new current operation.
    if (vue.ligne_courante == PREMIERE_LIGNE)
        Defile(false, PREMIERE_LIGNE);
    else
        --vue.ligne_courante;
}

void Descend() {
    // Also covers an empty register, where both numbers are 0.
    if (vue.courante >= registre.nombre) return;
    Affiche_ligne(vue.courante, vue.ligne_courante, false);
    ++vue.courante;
    if (vue.ligne_courante == DERNIERE_LIGNE)
        Defile(true, PREMIERE_LIGNE);
    else
        ++vue.ligne_courante;
}

void Redessine_table() {
    for (int r = PREMIERE_LIGNE; r <= DERNIERE_LIGNE; ++r) {
        // Counts outward from the current pair: with operation 10 on row 12, row 7 shows 5 and row
        // 21 shows 19. Rows that fall outside the register are blanked.
        const int j = vue.courante + r - vue.ligne_courante;
        if (j >= 1 && j <= registre.nombre)
            Affiche_ligne(j, r, false);
        else
            Ecrit_ligne_vide(r);
    }
}

// Only the screen moves; vue and the operations themselves are left for the caller to update.
void Ouvre_ligne(int ligne) { Defile(false, ligne); }
void Ferme_ligne(int ligne) { Defile(true, ligne); }

}  // namespace comptes
