/*
 * Checks what the register draws: the start screen cell by cell, the window of operations shown on
 * rows 7 to 21 as the user moves about, and the layout of a single row. The paging tests give
 * operation n the category "Cn", so that the screen itself tells which operations are visible.
 * Numero_montre reads that number back from a row, and Verifie_vue compares the whole window, the
 * current row and the counter with an expected view. Positions are given as column, then row, both
 * counted from 1.
 */
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

const char* const LIGNE_VIDE = "│        │         │  │       │          │                    │             │  │";

// L'écran du premier démarrage, tel qu'il doit se voir.
const char* const ECRAN_DE_DEPART[] = {
    "┌F1────┐┌F2────┐┌F3────┐┌F4────┐┌F5────┐┌F6────┐┌F7────┐┌F8────┐┌F9────┐┌F10───┐",
    "│Compte││Usager││Coche ││Cumule││Trouve││Rappr.││Imprim││Modif.││ Aide ││ Fin  │",
    "└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘└──────┘",
    "┌────────┬─────────┬──┬───────┬──────────┬────────────────────┬─────────────┬──┐",
    "│  Date  │ Montant │Ty│Numéro │Catégorie │ Tiers              │ Notes       │Vf│",
    "├────────┼─────────┼──┼───────┼──────────┼────────────────────┼─────────────┼──┤",
    "├────────┴─────────┴──┴────┬──┴──────────┴─────────┬──────────┴─────────────┴──┤",
    "│  Solde Carte =           │ Solde Net =           │ Solde Banque =            │",
    "└──────────────────────────┴───────────────────────┴───────────────────────────┘",
    "  Le 14-07-98 │ Utilisateur :          │ Compte :                 │            ",
};

TEST(PremierDemarrage, CadreEtiquettesDateEtChampUsager) {
    SESSION s;
    EXPECT_EQ(s.Lance(), -1);
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(s.Ligne(l), ECRAN_DE_DEPART[l - 1]) << "ligne " << l;
    for (int l = 7; l <= 21; ++l) EXPECT_EQ(s.Ligne(l), LIGNE_VIDE) << "ligne " << l;
    // Rows 22 to 24 use entries 6 to 8 of the array, hence l - 16; the fifteen table rows between
    // are not in it.
    for (int l = 22; l <= 24; ++l) EXPECT_EQ(s.Ligne(l), ECRAN_DE_DEPART[l - 16]) << "ligne " << l;
    EXPECT_EQ(s.Cases(1, 25, 79), ECRAN_DE_DEPART[9]);

    // Sample cells for each colour: 14 for the key boxes and column titles, 8 for the table frame,
    // 15 for the texts of rows 23 and 25, 64 for the separators of row 25. Some are blank cells,
    // such as column 3 of row 5, where only the attribute can show a mistake.
    struct CAS { int colonne, ligne, attribut; };
    for (CAS c : {CAS{1, 1, 14}, {2, 2, 14}, {80, 3, 14}, {1, 4, 8}, {4, 5, 14}, {3, 5, 8}, {78, 5, 14},
                  {1, 7, 8}, {1, 22, 8}, {4, 23, 15}, {54, 23, 15}, {2, 23, 8}, {3, 25, 15}, {6, 25, 15},
                  {15, 25, 64}, {40, 25, 64}, {67, 25, 64}})
        EXPECT_EQ(s.Attribut(c.colonne, c.ligne), c.attribut) << c.colonne << "," << c.ligne;
    // Le nom de l'usager se saisit en colonne 31, bleu sur gris.
    EXPECT_EQ(s.Colonne_curseur(), 31);
    EXPECT_EQ(s.Ligne_curseur(), 25);
    EXPECT_EQ(s.Attribut(31, 25), 0x71);
    EXPECT_EQ(s.Attribut(38, 25), 0x71);
    // The entry field is eight columns wide, 31 to 38; the next cell is back to the normal colour.
    EXPECT_EQ(s.Attribut(39, 25), 15);
    EXPECT_TRUE(pc::Ecran().police_8_points);
}

// Un compte de n opérations, la catégorie portant le numéro.
std::vector<comptes::OPERATION> Operations(int n) {
    std::vector<comptes::OPERATION> ops;
    for (int k = 1; k <= n; ++k) ops.push_back(Op("01/02/98", k, ("C" + std::to_string(k)).c_str()));
    return ops;
}

// Le numéro que montre la ligne (la catégorie), 0 pour une ligne vide.
int Numero_montre(const SESSION& s, int ligne) {
    const std::string c = s.Cases(32, ligne, 10);
    // The category is padded with spaces, and stoi stops at the first one: "C27" followed by
    // blanks gives 27. Numbers start at 1, so 0 is free to mean an empty row.
    return c[0] == 'C' ? std::stoi(c.substr(1)) : 0;
}

// courante is the number of the current operation and ligne the screen row it must be on.
struct VUE_ATTENDUE {
    int premiere, derniere;  // numéros montrés en lignes 7..21 (0 : vide)
    int courante, ligne;
};

void Verifie_vue(const SESSION& s, const VUE_ATTENDUE& v, const char* quand) {
    for (int l = 7; l <= 21; ++l) {
        // Numbers follow one another from premiere, and rows past derniere must be empty. With 27
        // and 40, row 7 shows 27, row 20 shows 40, and row 21 would be 41, so 0 is expected.
        const int attendu = v.premiere + (l - 7) <= v.derniere ? v.premiere + (l - 7) : 0;
        EXPECT_EQ(Numero_montre(s, l), attendu) << quand << ", ligne " << l;
    }
    // La ligne courante seule porte les croix jaunes, et le curseur.
    for (int l = 7; l <= 21; ++l)
        EXPECT_EQ(s.Attribut(1, l), l == v.ligne ? 14 : 8) << quand << ", ligne " << l;
    EXPECT_EQ(s.Ligne_curseur(), v.ligne) << quand;
    char indicateur[16];
    // The total is fixed at 40, so this check only suits accounts of forty operations.
    std::snprintf(indicateur, sizeof indicateur, "%3d / %3d", v.courante, 40);
    EXPECT_EQ(s.Cases(70, 25, 9), indicateur) << quand;
}

TEST(Pagination, PagesEtDefilementSurQuaranteOperations) {
    struct CAS {
        const char* quand;
        std::vector<std::uint16_t> touches;
        VUE_ATTENDUE vue;
    };
    // The view scrolls only when the current operation would leave it: from the first, fourteen
    // moves down reach row 21 and the fifteenth shifts the window to 2 to 16. A first PgDn just
    // goes to the bottom row; the next starts a new page on that same operation, 15, which stays
    // visible at the top. PgUp likewise goes to the top row first.
    const std::vector<CAS> cas = {
        {"à l'ouverture", {}, {27, 40, 40, 20}},
        {"Début", {bios::DEBUT}, {1, 15, 1, 7}},
        {"Haut sur la première", {bios::DEBUT, bios::HAUT}, {1, 15, 1, 7}},
        {"quinze Bas", {bios::DEBUT, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000,
                        0x5000, 0x5000, 0x5000, 0x5000, 0x5000, 0x5000},
         {2, 16, 16, 21}},
        {"PgDn", {bios::DEBUT, bios::PAGE_BAS}, {1, 15, 15, 21}},
        {"deux PgDn", {bios::DEBUT, bios::PAGE_BAS, bios::PAGE_BAS}, {15, 29, 29, 21}},
        {"PgUp après", {bios::DEBUT, bios::PAGE_BAS, bios::PAGE_BAS, bios::PAGE_HAUT}, {15, 29, 15, 7}},
        {"Bas sur la dernière", {bios::FIN, bios::BAS}, {27, 40, 40, 20}},
        {"Fin après Début", {bios::DEBUT, bios::FIN}, {27, 40, 40, 20}},
    };
    for (const CAS& c : cas) {
        // A fresh session for each case, since the view depends on the moves made before.
        SESSION s;
        s.Ouvre_abc(Operations(40));
        for (std::uint16_t t : c.touches) s.Touche(t);
        EXPECT_EQ(s.Lance(), -1);
        Verifie_vue(s, c.vue, c.quand);
    }
}

// Fifteen operations would fill rows 7 to 21 exactly, yet the last is placed on row 20 and the
// first is pushed out of sight.
TEST(Pagination, FinSurQuinzeOperationsLaisseLaLigne21Libre) {
    SESSION s;
    s.Ouvre_abc(Operations(15));
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_EQ(Numero_montre(s, 7), 2);
    EXPECT_EQ(Numero_montre(s, 20), 15);
    EXPECT_EQ(s.Ligne(21), LIGNE_VIDE);
    EXPECT_EQ(s.Attribut(1, 20), 14);
}

TEST(LigneDuRegistre, ChampsAlignesEtCaseDuFanion) {
    SESSION s;
    s.Usager_existant("abc", {"Courant"});
    // The date is left in its short form so that the row has something to align.
    comptes::OPERATION a = Op("1/2/98", 12.5, "Auto", 'X', "Garage");
    a.type.Fixe("CB");
    a.numero.Fixe("42");
    a.notes.Fixe("vidange");
    s.Compte_existant("abc.$1", {a, Op("02/02/98", 1234567.5, "Gros")});
    s.Entre("abc");
    // The second operation is current at opening; moving up puts the cross-shaped frame on row 7
    // and plain bars on row 8.
    s.Touche(bios::HAUT);
    EXPECT_EQ(s.Lance(), -1);
    // Date de six caractères calée à droite, catégorie de quatre complétée à dix.
    EXPECT_EQ(s.Ligne(7), "┼  1/2/98┼    12.50┼CB┼     42┼Auto      ┼Garage              ┼vidange      ┼X ┼");
    EXPECT_EQ(s.Attribut(79, 7), 64);  // fanion : case rouge
    EXPECT_EQ(s.Attribut(2, 7), 15);
    // Un montant trop large pour ses neuf colonnes n'abîme pas le cadre.
    EXPECT_EQ(s.Cases(1, 8, 42), "│02/02/98│*********│  │       │Gros      │");
    // No mark on this operation, so its cell has no red.
    EXPECT_EQ(s.Attribut(79, 8), 0);
}

}  // namespace
