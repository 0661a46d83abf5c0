/*
 * Draws the game at fixed places on the text screen: the score sheet on the left, the dice to its
 * right, and messages on the bottom rows. The sheet is drawn once with dotted cells, then
 * Affiche_scores recomputes the totals and overwrites one player's column in place. Nothing reads
 * the screen back, so the order of the printed rows, Ligne_ecran, the rows in TOTAUX and
 * Colonne_joueur must change together. Colours are shared console state: a method that sets them
 * leaves them for whatever is written next.
 */
#include "yams/affichage.h"

#include <string>

#include "ecran/ecran.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "yams/clavier.h"

namespace yams {

// Indexed directly by face value. Every string is seven characters wide, so a new face covers the
// old one without clearing. Each \x02 is followed by a space because a hexadecimal digit placed
// there would be read as part of the escape.
const std::array<FACE_DE, 7> FACES_DES = {{
    {"       ", "       ", "       "},
    {"       ", "   \x02   ", "       "},
    {" \x02     ", "       ", "     \x02 "},
    {" \x02     ", "   \x02   ", "     \x02 "},
    {" \x02   \x02 ", "       ", " \x02   \x02 "},
    {" \x02   \x02 ", "   \x02   ", " \x02   \x02 "},
    {" \x02 \x02 \x02 ", "       ", " \x02 \x02 \x02 "},
}};

namespace {

constexpr const char* AIDE[] = {
    "            Q U I N D O R ",
    "VOILA UN JEU DE YAMS - ",
    "DE 1 A 7 JOUEURS PEUVENT JOUER ENSEMBLE!",
    "AVEC LES RESULTATS DE CHACUN PRESENTES AU",
    "TABLEAU ET LES SCORES TOTAUX",
    "",
    "UNE DES DIFFERENCES ENTRE CE JEU ET CELUI QUE",
    "VOUS CONNAISSEZ EST QU'ICI VOUS POUVEZ FAIRE",
    "PLUS D'UN YAM ..... LE PREMIER YAM VAUT 50 POINTS,",
    "ET CHAQUE YAM ADDITIONNEL VOUS DONNE UN BONUS",
    "DE 100 POINTS - SI LE YAM EST MIS DANS",
    "LA CASE DU YAM - .... EN PLUS VOUS AUREZ",
    "LE DROIT DE JOUER UN TOUR DE PLUS EN FIN",
    "DE JEU",
    "",
    "",
    "LE GAGNANT SERA ANNONCE EN FIN DE PARTIE",
    "- - MAIS JE NE CONSEILLE A PERSONNE",
    "D'ETRE LE DERNIER.......",
    "",
    "",
};
constexpr const char* INVITATION_AIDE = "PRESSE <RETOUR> POUR CONTINUER  ";

// Libellé de chaque rang à jouer, complété de points jusqu'à sa touche.
struct LIGNE_RANG {
    const char* libelle;
    char touche;
};
constexpr LIGNE_RANG RANGS_HAUT[] = {{"AS", '1'},     {"DEUX", '2'}, {"TROIS", '3'},
                                     {"QUATRE", '4'}, {"CINQ", '5'}, {"SIX", '6'}};
constexpr LIGNE_RANG RANGS_BAS[] = {{"BRELAN", '7'}, {"CARRE", '8'}, {"FULL", '9'}, {"MINI", 'A'},
                                    {"MAXI", 'B'},   {"YAM", 'C'},   {"CHANCE", 'D'}};

// Converted once and kept. The first bar falls in column 14, after a 13-character label, so the
// first cell starts at column 15, as Colonne_joueur(1) says.
const std::string& Cases_vides() {
    static const std::string cases = pc::Cp437("│...│...│...│...│...│...│");
    return cases;
}

// The label is padded to 12 characters and the key makes the thirteenth: AS becomes AS, ten dots,
// then 1. The key is repeated after the last cell.
void Ecrit_rangs(const LIGNE_RANG* debut, const LIGNE_RANG* fin) {
    for (const LIGNE_RANG* r = debut; r != fin; ++r) {
        std::string libelle = r->libelle;
        libelle.resize(12, '.');
        pc::Ecrit_ligne_console(libelle + r->touche + Cases_vides() + r->touche);
    }
}

// The label must already be 13 characters long, which is why some carry trailing dots: there is no
// padding here.
void Ecrit_total(const char* libelle) { pc::Ecrit_ligne_console(libelle + Cases_vides()); }

// Pads to the three characters of a cell, 50 becoming a space and 50. The test on the size matters
// because the subtraction is unsigned and would wrap on a number of four digits.
std::string Nombre_a_droite(int valeur) {
    std::string texte = std::to_string(valeur);
    return std::string(texte.size() < 3 ? 3 - texte.size() : 0, ' ') + texte;
}

// Rangée d'écran du rang sur la feuille : les totaux du haut s'intercalent.
int Ligne_ecran(int rang) { return rang <= SIX ? rang + 1 : rang + 4; }

}  // namespace

// The cursor ends at column 1 of the cleared row, and callers write there without placing it
// again.
void Efface_ligne(int ligne) {
    pc::Va_xy(1, ligne);
    pc::Efface_fin_ligne();
    pc::Va_xy(1, ligne);
}

void Ecran_aide() {
    for (const char* ligne : AIDE) pc::Ecrit_ligne_console(ligne);
    pc::Ecrit_console(INVITATION_AIDE);
    Lit_reponse();
    pc::Efface_ecran();
}

// Starts wherever the cursor is, yet the scores go to absolute rows, so the top border must land
// on row 1. Twenty-two rows are printed.
void Dessine_feuille() {
    const std::string separation = pc::Cp437("             ╞═══╪═══╪═══╪═══╪═══╪═══╡");
    pc::Ecrit_ligne_console(pc::Cp437("             ╒═══╤═══╤═══╤═══╤═══╤═══╕"));
    Ecrit_rangs(std::begin(RANGS_HAUT), std::end(RANGS_HAUT));
    pc::Ecrit_ligne_console(separation);
    Ecrit_total("TOTAL DU HAUT");
    pc::Ecrit_ligne_console(separation);
    Ecrit_rangs(std::begin(RANGS_BAS), std::end(RANGS_BAS));
    pc::Ecrit_ligne_console(separation);
    Ecrit_total("TOTAL DU BAS.");
    Ecrit_total("BONUS DU HAUT");
    Ecrit_total("GRAND TOTAL..");
    pc::Ecrit_ligne_console(pc::Cp437("             ╘═══╧═══╧═══╧═══╧═══╧═══╛"));
    for (int i = 1; i <= NB_DES; ++i) {
        // Puts each number beside the middle row of its die: die 2 fills rows 5 to 7 and its
        // number is on row 6.
        pc::Va_xy(46, 4 * i - 2);
        pc::Ecrit_console(i);
    }
}

void Dessine_de(int i, std::uint8_t face) {
    // Noir sur cyan, laissé tel quel : les questions du tour s'écrivent ainsi.
    ecran::Couleurs(0, 11);
    for (int l = 1; l <= 3; ++l) {
        // Each die takes three rows and leaves one blank, so die 3 is drawn on rows 9 to 11.
        pc::Va_xy(50, 4 * (i - 1) + l);
        pc::Ecrit_console(FACES_DES[face][l - 1]);
    }
}

void Affiche_scores(PARTIE& partie) {
    const int joueur = partie.joueur;
    Calcule_totaux(partie.feuille, joueur);
    ecran::Couleurs(15, 0);
    const int x = Colonne_joueur(joueur);
    for (int rang = AS; rang <= DERNIER_RANG_JOUE; ++rang) {
        // A cell holds 0 while it is unplayed and a negative value when it was played for no
        // points, which is shown as 0.
        const int valeur = partie.feuille(rang, joueur);
        if (valeur == 0) continue;  // case vide : ses points restent
        pc::Va_xy(x, Ligne_ecran(rang));
        pc::Ecrit_console(Nombre_a_droite(valeur < 0 ? 0 : valeur));
    }
    // Pairs each total with its row on the sheet. Unlike the cells above, totals are written even
    // when they are 0.
    constexpr std::pair<int, int> TOTAUX[] = {
        {TOTAL_DU_HAUT, 9}, {TOTAL_DU_BAS, 19}, {BONUS_DU_HAUT, 20}, {GRAND_TOTAL, 21}};
    for (auto [rang, ligne] : TOTAUX) {
        pc::Va_xy(x, ligne);
        pc::Ecrit_ligne_console(Nombre_a_droite(partie.feuille(rang, joueur)));
    }
    ecran::Couleurs(7, 0);
    pc::Attend_ms(PAUSE_MS);
    pc::Ecrit_console("\x07");
}

void Annonce_gagnant(const PARTIE& partie) {
    Efface_ligne(24);
    pc::Ecrit_console("Le gagnant est: " + partie.Nom(Gagnant(partie.feuille, partie.nb_joueurs)));
    Efface_ligne(25);
    pc::Ecrit_console("+++   FIN DU JEU   +++");
    pc::Attend_ms(PAUSE_MS);
}

}  // namespace yams
