/*
 * Runs the field editor from scripted keystrokes on a simulated PC and checks the returned text,
 * the ending key, the screen, the cursor and the bell count. A script is queued first, then the
 * entry runs inside Execute, which returns 0 when the entry finishes and -1 when the keys run out
 * while it still waits. Tests use that -1 on purpose, to look at the screen in the middle of an
 * edit or to prove that an entry refused to end. Most cases are tables sharing the same field
 * position and colours, with a new SIMULE per row so that screen, keys and bells start afresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

#include "ecran/ecran.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/texte/touches_bios.h"

namespace {

namespace b = pc::bios;
using ecran::TEXTE;
using pc::simule::SIMULE;

// Une étape du script : des caractères tapés (UTF-8) ou un mot BIOS.
using ETAPE = std::variant<const char*, std::uint16_t>;

constexpr int COLONNE = 10, LIGNE = 5;
// Starting value of touche, different from the key codes expected here; finding it afterwards
// means that the entry did not store a key.
constexpr int PAS_DE_TOUCHE = 99;

// The defaults describe a text field of eight columns for eight characters. A largeur smaller than
// longueur makes the field scroll; a larger one leaves blank columns after a full text.
struct CHAMP {
    TEXTE depart;
    int largeur = 8, longueur = 8;
    char genre = 'C';
    int decimales = 0;
};

// With statut -1, texte and touche hold whatever the interrupted entry had left in them, so tests
// on unfinished entries look at the screen instead.
struct ISSUE {
    int statut;  // -1 : le script s'est épuisé pendant l'édition
    TEXTE texte;
    int touche;
};

void Tape_script(SIMULE& s, const std::vector<ETAPE>& script) {
    for (const ETAPE& e : script) {
        if (auto texte = std::get_if<const char*>(&e))
            s.Tape(*texte);
        else
            s.Touche(std::get<std::uint16_t>(e));
    }
}

// Queues the whole script before starting, then edits a copy of the initial text in colour 1 on 7.
// The lambda works on local variables by reference, so their values can still be returned when the
// script runs out in mid-entry.
ISSUE Saisit(SIMULE& s, const CHAMP& champ, const std::vector<ETAPE>& script) {
    Tape_script(s, script);
    TEXTE texte = champ.depart;
    ecran::TOUCHE touche = PAS_DE_TOUCHE;
    int statut = pc::simule::Execute(s, [&] {
        ecran::Saisie(texte, 1, 7, COLONNE, LIGNE, champ.largeur, champ.longueur, champ.genre, champ.decimales, touche);
    });
    return {statut, texte, touche};
}

// Les cases de la ligne du champ, de sa première colonne sur n colonnes (UTF-8).
std::string Vu(const SIMULE& s, int n) {
    std::string cases;
    // Screen cells are CP437 bytes. They are gathered first and converted together, so that
    // expected values can be written as ordinary UTF-8 text, box-drawing characters included.
    for (int c = COLONNE; c < COLONNE + n; ++c) cases += static_cast<char>(s.Caractere(c, LIGNE));
    return pc::Cp437_vers_utf8(cases);
}

// Colonne du curseur dans le champ, 1 pour la première.
int Colonne_curseur() { return pc::Colonne_console() - COLONNE + 1; }

std::pair<int, int> Forme() { return {pc::Ecran().debut_curseur, pc::Ecran().fin_curseur}; }

// First and last lines of the cursor shape: a thin bar while overtyping, a half block while
// inserting, and a full block once the entry has ended.
constexpr std::pair<int, int> REFRAPPE{7, 7}, INSERTION{4, 7}, PLEIN{0, 7};

// L'édition arrêtée en cours de route (script épuisé) : l'écran et le curseur après les touches.
struct CAS_EDITION {
    const char* nom;
    CHAMP champ;
    std::vector<ETAPE> script;
    // Expected cells over the width of the field, trailing blanks included; curseur is the column
    // within the field, counted from 1.
    const char* vu;
    int curseur;
    std::pair<int, int> forme = REFRAPPE;
};

TEST(Saisie, EtapesDEdition) {
    // None of these scripts holds an ending key. In a scrolling field the view follows the cursor:
    // with 8 characters in 5 columns, Fin goes to position 9, so positions 5 to 9 show as "efgh "
    // with the cursor in column 5. The number row keeps "1.5" because "/" and "+" are not
    // permitted there, while the date row keeps "/", "-" and ".".
    const CAS_EDITION cas[] = {
        {"départ", {"abc"}, {}, "abc     ", 1},
        {"refrappe", {"abc"}, {"x"}, "xbc     ", 2},
        {"insertion au début", {"bc"}, {b::INSER, "a"}, "abc     ", 2, INSERTION},
        {"insertion au milieu", {"ac"}, {b::DROITE, b::INSER, "b"}, "abc     ", 3, INSERTION},
        {"Inser deux fois", {"ac"}, {b::INSER, b::INSER, "b"}, "bc      ", 2},
        {"Fin", {"abc"}, {b::FIN}, "abc     ", 4},
        {"Fin puis Début", {"abc"}, {b::FIN, b::DEBUT}, "abc     ", 1},
        {"Fin sur un champ plein", {"abcdefgh"}, {b::FIN}, "abcdefgh", 8},
        // Fin sur un texte plein se tient après le dernier caractère : rien ne le remplace.
        {"frappe après un texte plein", {"abcdefgh"}, {b::FIN, "x"}, "abcdefgh", 8},
        {"refrappe du 8e caractère", {"abcdefgh"}, {b::FIN, b::GAUCHE, "x"}, "abcdefgx", 8},
        {"insertion dans un champ plein", {"abcdefgh"}, {b::FIN, b::INSER, "x"}, "abcdefgh", 8, INSERTION},
        {"ajout au bout", {"abcdefg"}, {b::FIN, "h"}, "abcdefgh", 8},
        {"Droite jusqu'au bout du champ", {"abcdefgh"}, {b::DROITE, b::DROITE, b::DROITE, b::DROITE, b::DROITE,
                                                         b::DROITE, b::DROITE, b::DROITE, b::DROITE}, "abcdefgh", 8},
        // Pas plus d'une colonne après la fin du texte : le caractère va où on le voit.
        {"Droite s'arrête après le texte", {"ab"}, {b::DROITE, b::DROITE, b::DROITE, b::DROITE}, "ab      ", 3},
        {"frappe après Droite", {"ab"}, {b::DROITE, b::DROITE, b::DROITE, "x"}, "abx     ", 4},
        {"Gauche au début", {"abc"}, {b::GAUCHE}, "abc     ", 1},
        {"Suppr au milieu", {"abcd"}, {b::DROITE, b::SUPPR}, "acd     ", 2},
        {"Suppr du dernier", {"abcd"}, {b::FIN, b::GAUCHE, b::SUPPR}, "abc     ", 4},
        {"Suppr après le texte", {"ab"}, {b::FIN, b::SUPPR}, "ab      ", 3},
        {"Retour arrière sur le premier", {"abc"}, {b::RETOUR_ARRIERE}, "bc      ", 1},
        {"Retour arrière en fin", {"abc"}, {b::FIN, b::RETOUR_ARRIERE}, "ab      ", 3},
        {"Retour arrière au milieu", {"abc"}, {b::DROITE, b::DROITE, b::RETOUR_ARRIERE}, "ac      ", 2},
        {"Tab ignoré", {""}, {b::TAB, "a"}, "a       ", 2},
        {"F1 et PgPréc n'entrent rien", {""}, {b::Fonction(1), b::PAGE_HAUT}, "        ", 1},
        {"Alt et le pavé numérique entrent leur code", {""}, {b::Caractere(180), b::Caractere(198)}, "┤╞      ", 3},
        {"lettres ignorées en nombre", {"", 8, 8, 'N', 2}, {"a1 ", b::Fonction(1), ".5/x+"}, "1.5     ", 4},
        {"lettres ignorées en date", {"", 8, 8, 'D'}, {"1x/ -.", b::Fonction(2), "2"}, "1/-.2   ", 6},
        // Défilement : 5 colonnes pour 10 caractères.
        {"Fin qui défile", {"abcdefgh", 5, 10}, {b::FIN}, "efgh ", 5},
        {"Fin puis Début qui défile", {"abcdefgh", 5, 10}, {b::FIN, b::DEBUT}, "abcde", 1},
        {"Gauche qui défile", {"abcdefgh", 5, 10},
         {b::FIN, b::GAUCHE, b::GAUCHE, b::GAUCHE, b::GAUCHE, b::GAUCHE}, "defgh", 1},
        {"frappe en dernière colonne", {"abcde", 5, 10}, {b::FIN, "f"}, "cdef ", 5},
        {"insertion qui repousse hors du champ", {"abcdefgh", 5, 10}, {b::DROITE, b::DROITE, b::INSER, "x"},
         "abxcd", 4, INSERTION},
        {"Suppr qui ramène la suite", {"abcdefgh", 5, 10}, {b::SUPPR}, "bcdef", 1},
        {"Fin d'un champ plein qui défile", {"abcdefghij", 5, 10}, {b::FIN}, "fghij", 5},
        // Le texte raccourci revient en entier quand Fin remet le défilement à zéro.
        {"Fin après effacement d'un texte défilé", {"abcdefgh", 5, 10},
         {b::FIN, b::RETOUR_ARRIERE, b::RETOUR_ARRIERE, b::RETOUR_ARRIERE, b::RETOUR_ARRIERE, b::FIN}, "abcd ", 5},
        // Champ plus large que la longueur : Fin va juste après le texte plein, rien ne s'y ajoute.
        {"Fin d'un texte plein dans un champ large", {"abcde", 10, 5}, {b::FIN}, "abcde     ", 6},
        {"frappe après un texte plein dans un champ large", {"abcde", 10, 5}, {b::FIN, "x", b::DROITE},
         "abcde     ", 6},
        // Un texte de départ plus long que la longueur est coupé à la longueur.
        {"départ trop long", {"abcdefghij"}, {b::FIN}, "abcdefgh", 8},
    };
    for (const CAS_EDITION& c : cas) {
        SIMULE s;
        ISSUE issue = Saisit(s, c.champ, c.script);
        // -1 is the expected result here: the editor must still be waiting for a key, otherwise
        // the final display would have replaced the view being checked.
        EXPECT_EQ(issue.statut, -1) << c.nom;
        EXPECT_EQ(Vu(s, c.champ.largeur), c.vu) << c.nom;
        // The column just after the field must stay blank, which catches a scrolled text drawn one
        // cell too wide.
        EXPECT_EQ(s.Caractere(COLONNE + c.champ.largeur, LIGNE), ' ') << c.nom << " : hors du champ";
        EXPECT_EQ(Colonne_curseur(), c.curseur) << c.nom;
        EXPECT_EQ(pc::Ligne_console(), LIGNE) << c.nom;
        EXPECT_EQ(Forme(), c.forme) << c.nom;
        // Background 7 in the high half and text colour 1 in the low half give 0x71.
        EXPECT_EQ(s.Attribut(COLONNE, LIGNE), 0x71) << c.nom;  // bleu sur gris clair
    }
}

// Chaque touche étendue dans un champ de texte : elle édite, finit, ou sonne sans rien
// entrer ; F10 finit quand l'appelant la traite, le texte gardé.
TEST(Saisie, ToucheEtendueJamaisTapee) {
    for (bool f10_finit : {false, true}) {
        // Starts at 1 and covers the other 255 scan codes, so that a key without a meaning for the
        // editor cannot slip a character into the text.
        for (int balayage = 1; balayage < 256; ++balayage) {
            const std::uint16_t mot = b::Mot(static_cast<std::uint8_t>(balayage));
            SIMULE s;
            s.Touche(mot);
            // Entrée follows the tested key so that the entry ends even when that key merely edits
            // or rings.
            s.Touche(b::ENTREE);
            TEXTE texte = "abc";
            ecran::TOUCHE touche = PAS_DE_TOUCHE;
            const int statut = pc::simule::Execute(s, [&] {
                // Built inside the lambda, so the F10 setting lasts for this one entry and is gone
                // before the next scan code is tried. When f10_finit is false the optional stays
                // empty and F10 must ring like an unknown key.
                std::optional<ecran::FINS_DE_SAISIE> fins;
                if (f10_finit) fins.emplace(std::initializer_list<ecran::TOUCHE>{ecran::T_F10});
                ecran::Saisie(texte, 1, 7, COLONNE, LIGNE, 8, 8, 'C', 0, touche);
            });
            const int code = ecran::Code_touche(static_cast<std::uint8_t>(balayage));
            const bool edite = code == ecran::T_DEBUT || code == ecran::T_FIN || code == ecran::T_GAUCHE ||
                               code == ecran::T_DROITE || code == ecran::T_INSER;
            const bool finit = code == ecran::T_HAUT || code == ecran::T_BAS || (f10_finit && code == ecran::T_F10);
            const std::string nom = "balayage " + std::to_string(balayage) + (f10_finit ? " avec F10" : "");
            EXPECT_EQ(statut, 0) << nom;
            // The cursor starts on the first character, so Suppr turns "abc" into "bc"; the other
            // keys must leave the text as it was.
            EXPECT_EQ(texte, code == ecran::T_SUPPR ? "bc" : "abc") << nom;
            EXPECT_EQ(touche, finit ? code : ecran::T_ENTREE) << nom;
            // One bell for a key that neither edits nor ends the entry, silence for the others.
            EXPECT_EQ(s.sonneries, edite || finit || code == ecran::T_SUPPR ? 0 : 1) << nom;
            if (finit) {
                // The tested key ended the entry by itself, so the Entrée queued behind it must
                // not have been read.
                EXPECT_FALSE(s.Script_vide()) << nom;
            }
        }
    }
}

// Un champ plein s'arrête : la sonnerie, le texte tel qu'il était, et Retour arrière
// après le dernier caractère efface le dernier, dans les deux modes.
TEST(Saisie, ChampPleinSArrete) {
    struct CAS { const char* nom; CHAMP champ; std::vector<ETAPE> script; const char* texte; int sonneries; };
    // Each character refused by a full field rings once: "Alimentation" has 12 letters for 10
    // places, hence 2. After Retour arrière, "o" takes the freed place and "n" rings a third time.
    // In the number row the tenth digit is refused; ".00" is added after editing, so the result
    // may be longer than the field.
    const CAS cas[] = {
        {"catégorie de 10", {"", 10, 10}, {"Alimentation", b::ENTREE}, "Alimentati", 2},
        {"en insertion", {"", 10, 10}, {b::INSER, "Alimentation", b::ENTREE}, "Alimentati", 2},
        {"Retour arrière au bout", {"", 10, 10}, {"Alimentation", b::RETOUR_ARRIERE, "on", b::ENTREE},
         "Alimentato", 3},
        {"Retour arrière en insertion", {"", 10, 10},
         {b::INSER, "Alimentati", b::RETOUR_ARRIERE, b::RETOUR_ARRIERE, b::ENTREE}, "Alimenta", 0},
        {"Fin puis Retour arrière", {"abcdefgh"}, {b::FIN, b::RETOUR_ARRIERE, b::ENTREE}, "abcdefg", 0},
        {"Suppr au bout : rien", {"abcdefgh"}, {b::FIN, b::SUPPR, b::ENTREE}, "abcdefgh", 0},
        {"champ qui défile", {"", 5, 10}, {"Alimentation", b::RETOUR_ARRIERE, b::ENTREE}, "Alimentat", 2},
        {"nombre", {"", 9, 9, 'N', 2}, {"1234567890", b::ENTREE}, "123456789.00", 1},
        {"date", {"", 8, 8, 'D'}, {"01/02/989", b::RETOUR_ARRIERE, "7", b::ENTREE}, "01/02/97", 1},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        // A date entry may complete its text from the current day, so the clock is fixed to keep
        // the date row repeatable.
        s.Fixe_instant({1998, 7, 14, 2, 0});
        ISSUE issue = Saisit(s, c.champ, c.script);
        EXPECT_EQ(issue.statut, 0) << c.nom;
        EXPECT_EQ(issue.texte, c.texte) << c.nom;
        EXPECT_EQ(s.sonneries, c.sonneries) << c.nom;
    }
}

// La touche qui finit : rendue telle quelle, le texte édité gardé, même avec Échap.
TEST(Saisie, ToucheDeFin) {
    struct CAS { std::uint16_t mot; int touche; };
    for (CAS c : {CAS{b::ECHAP, 27}, {b::ENTREE, 13}, {b::HAUT, 194}, {b::BAS, 195}}) {
        SIMULE s;
        // Fin and "d" give "abcd", then Début and "x" overtype the first letter: "xbcd". The
        // tested key comes last and must not undo these edits.
        ISSUE issue = Saisit(s, {"abc"}, {b::FIN, "d", b::DEBUT, "x", c.mot});
        EXPECT_EQ(issue.statut, 0);
        EXPECT_EQ(issue.texte, "xbcd");
        EXPECT_EQ(issue.touche, c.touche);
        EXPECT_EQ(Vu(s, 9), "xbcd     ");
        EXPECT_EQ(Forme(), PLEIN);
        // Exactly one ending key was queued, so an empty script shows that the entry stopped on it
        // without asking for more.
        EXPECT_TRUE(s.Script_vide());
    }
}

// L'affichage final montre tout le texte, au-delà de la largeur du champ.
TEST(Saisie, AffichageFinalEntier) {
    SIMULE s;
    // The field shows 5 columns but accepts 10 characters. "ij" fills it, and the final display
    // then writes the ten characters from the first column, five of them beyond the visible width.
    ISSUE issue = Saisit(s, {"abcdefgh", 5, 10}, {b::FIN, "ij", b::ENTREE});
    EXPECT_EQ(issue.texte, "abcdefghij");
    EXPECT_EQ(Vu(s, 11), "abcdefghij ");
    EXPECT_EQ(s.Attribut(COLONNE + 9, LIGNE), 0x71);
}

TEST(Saisie, NombreMisEnForme) {
    struct CAS { const char* depart; const char* tape; int decimales; const char* attendu; };
    // Rounding works on the digits themselves. 9.995 with 2 decimals keeps 999, and the following
    // 5 starts a carry through the three nines, giving 10.00; 7.5 with none becomes 8. Leading
    // zeros go, a missing whole part becomes 0, and a zero result loses its minus sign.
    const CAS cas[] = {
        {"", "12.5", 2, "12.50"}, {"", "0012", 2, "12.00"}, {"", "", 2, "0.00"},
        {"", "7", 0, "7"}, {"", "7.5", 0, "8"}, {"", "12.345", 2, "12.35"}, {"", "9.995", 2, "10.00"},
        {"", ".5", 2, "0.50"}, {"", "5.", 2, "5.00"}, {"", "0.001", 2, "0.00"},
        {"", "12345678.", 1, "12345678.0"}, {"", "12345678901", 2, "12345678901.00"},
        // Le texte de départ d'un montant : cadré à droite, signé.
        {"    12.50", "", 2, "12.50"}, {"   -12.50", "", 2, "-12.50"}, {"    -0.00", "", 2, "0.00"},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        // Nine columns but fifteen characters allowed, so that the eleven-digit amount can be
        // typed in full while the field scrolls.
        ISSUE issue = Saisit(s, {c.depart, 9, 15, 'N', c.decimales}, {c.tape, b::ENTREE});
        EXPECT_EQ(issue.texte, c.attendu) << "tapé : " << c.tape;
    }
}

// Le champ d'un montant tel que le registre le donne : calé à droite dans neuf colonnes.
TEST(Saisie, MontantTapeCommeIlSeLit) {
    struct CAS {
        const char* nom;
        const char* depart;
        std::vector<ETAPE> script;
        int statut;  // -1 : refusé, l'édition reprend sur le texte tapé
        const char* texte;
        const char* vu;
        int sonneries;
    };
    // The first typed character replaces the initial text unless a move or a deletion came before.
    // Four Droite put the cursor on the 4 of "    45.30", so 7 gives 75.30. Four Suppr remove the
    // blanks, and the 1 added after Fin makes 45.301, which rounds back to 45.30. A 9 typed in
    // second place leaves blanks inside the number, so Entrée is refused.
    const CAS cas[] = {
        {"débit", "     0.00", {"-45.30", b::ENTREE}, 0, "-45.30", "-45.30   ", 0},
        {"virgule", "     0.00", {"45,30", b::ENTREE}, 0, "45.30", "45.30    ", 0},
        {"débit à la virgule", "     0.00", {"-0,5", b::ENTREE}, 0, "-0.50", "-0.50    ", 0},
        {"première touche sur 0.00", "     0.00", {"2450", b::ENTREE}, 0, "2450.00", "2450.00  ", 0},
        {"première touche sur 45.30", "    45.30", {"47.80", b::ENTREE}, 0, "47.80", "47.80    ", 0},
        {"Entrée seule garde le départ", "    45.30", {b::ENTREE}, 0, "45.30", "45.30    ", 0},
        {"Inser puis première touche", "    45.30", {b::INSER, "9", b::ENTREE}, 0, "9.00", "9.00     ", 0},
        {"une lettre ne compte pas", "    45.30", {"a1", b::ENTREE}, 0, "1.00", "1.00     ", 0},
        {"déplacement puis touche", "    45.30", {b::DROITE, b::DROITE, b::DROITE, b::DROITE, "7", b::ENTREE}, 0,
         "75.30", "75.30    ", 0},
        {"effacement puis touche", "    45.30", {b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR, b::FIN, "1", b::ENTREE}, 0,
         "45.30", "45.30    ", 0},
        {"tout effacé", "    45.30", {b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR, b::SUPPR,
                                       b::SUPPR, b::ENTREE}, 0, "0.00", "0.00     ", 0},
        {"1.2.3", "     0.00", {"1.2.3", b::ENTREE}, -1, "", "1.2.3    ", 1},
        {"moins seul", "     0.00", {"-", b::ENTREE}, -1, "", "-        ", 1},
        {"point seul", "     0.00", {".", b::ENTREE}, -1, "", ".        ", 1},
        {"virgule et point", "     0.00", {"1,2.3", b::ENTREE}, -1, "", "1,2.3    ", 1},
        {"moins au milieu", "     0.00", {"12-3", b::ENTREE}, -1, "", "12-3     ", 1},
        {"déplacé sans effacer", "    45.30", {b::DROITE, "9", b::ENTREE}, -1, "", " 9  45.30", 1},
        {"refusé puis retapé", "     0.00", {"1.2.3", b::ENTREE, "1.23", b::ENTREE}, 0, "1.23", "1.23     ", 1},
        {"refusé puis corrigé", "     0.00", {"12-3", b::ENTREE, b::FIN, b::RETOUR_ARRIERE, b::RETOUR_ARRIERE,
                                               b::ENTREE}, 0, "12.00", "12.00    ", 1},
        {"Échap sur un refus", "     0.00", {"1.2.3", b::ECHAP}, 0, "0.00", "0.00     ", 0},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        ISSUE issue = Saisit(s, {c.depart, 9, 9, 'N', 2}, c.script);
        EXPECT_EQ(issue.statut, c.statut) << c.nom;
        // A refused amount leaves the entry open, so there is no returned value to compare; the
        // screen must then show the text exactly as typed.
        if (c.statut == 0) {
            EXPECT_EQ(issue.texte, c.texte) << c.nom;
        }
        EXPECT_EQ(Vu(s, 9), c.vu) << c.nom;
        // No refusal handler is installed, so a refused amount rings the bell once. Letters that
        // the number field does not permit are ignored silently, and Échap on an unreadable amount
        // gives 0.00 without a bell.
        EXPECT_EQ(s.sonneries, c.sonneries) << c.nom;
    }
}

TEST(Saisie, NombreQuiDebordeDuChamp) {
    SIMULE s;
    // Nine digits fill the field, and formatting adds three characters after the edit. The final
    // display must show the twelve, followed by a blank in the thirteenth column.
    ISSUE issue = Saisit(s, {"", 9, 9, 'N', 2}, {"123456789", b::ENTREE});
    EXPECT_EQ(issue.texte, "123456789.00");
    EXPECT_EQ(Vu(s, 13), "123456789.00 ");
}

// Aujourd'hui : le 14 juillet 1998 ; une date invalide relance une passe sur le texte complété.
class Date : public ::testing::Test {
protected:
    // Day, month and year missing from a typed date are completed from this clock, so the expected
    // texts depend on it.
    void SetUp() override { s.Fixe_instant({1998, 7, 14, 2, 0}); }
    // The date form is shared by the whole program and outlives the SIMULE; left at four digits,
    // it would change the years expected by the tests that follow.
    void TearDown() override { ecran::Choisit_forme_date(ecran::FORME_DATE::ANNEE_2_CHIFFRES); }
    SIMULE s;
};

TEST_F(Date, ChampVideNePeutPasSortirVide) {
    // Three different ending keys, each closing one pass on a blank field. As a blank text does
    // not become a valid date, a new pass starts each time until the script runs out.
    ISSUE issue = Saisit(s, {"", 8, 8, 'D'}, {b::ENTREE, b::ECHAP, b::HAUT});
    EXPECT_EQ(issue.statut, -1);
    EXPECT_EQ(Vu(s, 8), "        ");
    EXPECT_EQ(Forme(), REFRAPPE);
    EXPECT_EQ(Colonne_curseur(), 1);
}

TEST_F(Date, DateInvalideRepriseCompletee) {
    // Day 32 is completed with the current month and year, then found invalid. Échap does not
    // leave either: the next pass opens on "32/07/98" with the cursor back in the first column.
    ISSUE issue = Saisit(s, {"", 8, 8, 'D'}, {"32", b::ECHAP});
    EXPECT_EQ(issue.statut, -1);
    EXPECT_EQ(Vu(s, 8), "32/07/98");
    EXPECT_EQ(Colonne_curseur(), 1);
}

TEST_F(Date, BoucleJusquALaDateValide) {
    // The second pass leaves "32/07/98" in the field. Typing 1 over the 3 gives the valid
    // "12/07/98", and Bas, the key of that last pass, is the one returned.
    ISSUE issue = Saisit(s, {"", 8, 8, 'D'}, {b::ENTREE, "32", b::ECHAP, "1", b::BAS});
    EXPECT_EQ(issue.statut, 0);
    EXPECT_EQ(issue.texte, "12/07/98");
    EXPECT_EQ(issue.touche, 195);
    EXPECT_EQ(Vu(s, 8), "12/07/98");
    EXPECT_EQ(Forme(), PLEIN);
}

TEST_F(Date, TexteInutilisableVide) {
    // "151" cannot be completed as a date, so the text comes back empty and the next pass starts
    // on a blank field instead of the typed digits.
    ISSUE issue = Saisit(s, {"", 8, 8, 'D'}, {"151", b::ENTREE});
    EXPECT_EQ(issue.statut, -1);
    EXPECT_EQ(Vu(s, 8), "        ");
}

TEST_F(Date, AnneeAQuatreChiffres) {
    ecran::Choisit_forme_date(ecran::FORME_DATE::ANNEE_4_CHIFFRES);
    ISSUE issue = Saisit(s, {"", 10, 10, 'D'}, {"1/1/2000", b::ENTREE});
    EXPECT_EQ(issue.texte, "01/01/2000");
    // A second entry on the same simulated PC: the day alone is completed to 05/07/1998, showing
    // that the four-digit form also applies to a year taken from the clock.
    issue = Saisit(s, {"", 10, 10, 'D'}, {"5", b::ENTREE});
    EXPECT_EQ(issue.texte, "05/07/1998");
    EXPECT_EQ(Vu(s, 11), "05/07/1998 ");
}

// La date d'une opération qu'on vient d'ouvrir : Échap sur le champ vide est une sortie.
TEST_F(Date, NouvelleDateAbandonneeParEchapSurVide) {
    struct CAS { std::vector<ETAPE> script; int statut; const char* texte; int touche; };
    // Échap leaves with an empty text when the field is blank, even after a character was typed
    // and erased. With "5" in the field, Échap ends like another key on the completed date.
    const CAS cas[] = {
        {{b::ECHAP}, 0, "", 27},
        {{"1", b::RETOUR_ARRIERE, b::ECHAP}, 0, "", 27},
        {{b::ENTREE, b::HAUT}, -1, "", PAS_DE_TOUCHE},  // vide : seul Échap sort
        {{"5", b::ECHAP}, 0, "05/07/98", 27},
        {{"32", b::ECHAP}, -1, "", PAS_DE_TOUCHE},     // invalide : la passe reprend
    };
    for (const CAS& c : cas) {
        // Each row needs its own screen and key queue, separate from the fixture's, and therefore
        // its own clock setting too.
        SIMULE t;
        t.Fixe_instant({1998, 7, 14, 2, 0});
        Tape_script(t, c.script);
        TEXTE texte;
        ecran::TOUCHE touche = PAS_DE_TOUCHE;
        int statut = pc::simule::Execute(t, [&] { ecran::Saisie_nouvelle_date(texte, 1, 7, COLONNE, LIGNE, 8, touche); });
        EXPECT_EQ(statut, c.statut);
        if (statut == 0) {
            EXPECT_EQ(texte, c.texte);
            EXPECT_EQ(touche, c.touche);
            // The expected text is padded to eight columns, so an abandoned date must leave the
            // field entirely blank.
            EXPECT_EQ(Vu(t, 8), (std::string(c.texte) + "        ").substr(0, 8));
        }
    }
}

// Un genre inconnu (minuscule comprise) n'édite pas : seul l'affichage final a lieu.
TEST(Saisie, GenreInconnuMontreSeulement) {
    SIMULE s;
    // Sets a current attribute different from the field colours. Finding 0x1E afterwards shows
    // that the editor did not run and that the final display wrote with the colours already in
    // force.
    ecran::Couleurs(14, 1);
    ISSUE issue = Saisit(s, {"abc", 8, 8, 'c'}, {"x", b::ENTREE});
    EXPECT_EQ(issue.statut, 0);
    EXPECT_EQ(issue.texte, "abc");
    EXPECT_EQ(issue.touche, PAS_DE_TOUCHE);
    EXPECT_EQ(Vu(s, 9), "abc      ");
    EXPECT_EQ(s.Attribut(COLONNE, LIGNE), 0x1E);
    EXPECT_FALSE(s.Script_vide());
}

// Une seule attente bloquante par touche : l'éditeur ne scrute pas le clavier.
TEST(Saisie, AttendLesTouchesSansScruter) {
    SIMULE s;
    // Gauche puts the cursor back on "c" and Suppr removes it, leaving "ab".
    ISSUE issue = Saisit(s, {"", 8, 8, 'C'}, {"abc", b::GAUCHE, b::SUPPR, b::ENTREE});
    EXPECT_EQ(issue.texte, "ab");
    // Six keys, a, b, c, Gauche, Suppr and Entrée, for six presentations of the screen: one per
    // wait. A polling loop would add more, or make the simulated time move.
    EXPECT_EQ(s.presentations, 6);
    EXPECT_EQ(s.temps_us, 0);
}

}  // namespace
