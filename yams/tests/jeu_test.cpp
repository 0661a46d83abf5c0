// Parties entières sur le pilote simulé : touches du script, horloge fixée, écran relu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/backends/simule/simule.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"
#include "yams/deroulement.h"

namespace {

using pc::simule::SIMULE;

pc::INSTANT A_l_heure(int h, int m, int s, int cs) {
    pc::INSTANT i;
    i.an = 2026;
    i.microsecondes_depuis_minuit = ((h * 60LL + m) * 60 + s) * 1000000 + cs * 10000LL;
    return i;
}

int Joue(SIMULE& s) {
    return pc::simule::Execute(s, [] {
        yams::Joue_yams();
        pc::Termine(0);
    });
}

const std::vector<std::string> AIDE = {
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
    "PRESSE <RETOUR> POUR CONTINUER  ",
};

const std::vector<std::string> FEUILLE_VIDE = {
    "             ╒═══╤═══╤═══╤═══╤═══╤═══╕",
    "AS..........1│...│...│...│...│...│...│1",
    "DEUX........2│...│...│...│...│...│...│2",
    "TROIS.......3│...│...│...│...│...│...│3",
    "QUATRE......4│...│...│...│...│...│...│4",
    "CINQ........5│...│...│...│...│...│...│5",
    "SIX.........6│...│...│...│...│...│...│6",
    "             ╞═══╪═══╪═══╪═══╪═══╪═══╡",
    "TOTAL DU HAUT│...│...│...│...│...│...│",
    "             ╞═══╪═══╪═══╪═══╪═══╪═══╡",
    "BRELAN......7│...│...│...│...│...│...│7",
    "CARRE.......8│...│...│...│...│...│...│8",
    "FULL........9│...│...│...│...│...│...│9",
    "MINI........A│...│...│...│...│...│...│A",
    "MAXI........B│...│...│...│...│...│...│B",
    "YAM.........C│...│...│...│...│...│...│C",
    "CHANCE......D│...│...│...│...│...│...│D",
    "             ╞═══╪═══╪═══╪═══╪═══╪═══╡",
    "TOTAL DU BAS.│...│...│...│...│...│...│",
    "BONUS DU HAUT│...│...│...│...│...│...│",
    "GRAND TOTAL..│...│...│...│...│...│...│",
    "             ╘═══╧═══╧═══╧═══╧═══╧═══╛",
};

// Une ligne d'écran complétée de blancs jusqu'à 80 colonnes (texte UTF-8).
std::string Pleine(const std::string& debut, std::size_t largeur = 80) {
    std::size_t glyphes = 0;
    for (unsigned char c : debut) glyphes += (c & 0xC0) != 0x80;
    return debut + std::string(largeur - glyphes, ' ');
}

// Les 39 premières colonnes d'une ligne : la feuille, sans les dés à droite.
std::string Feuille(const SIMULE& s, int ligne) {
    std::string texte = s.Ligne(ligne);
    std::size_t octet = 0;
    for (int glyphes = 0; glyphes < 39 && octet < texte.size(); ++glyphes) {
        ++octet;
        while (octet < texte.size() && (static_cast<unsigned char>(texte[octet]) & 0xC0) == 0x80) ++octet;
    }
    return texte.substr(0, octet);
}

std::string Texte(const SIMULE& s, int colonne, int ligne, int longueur) {
    std::string t;
    for (int c = colonne; c < colonne + longueur; ++c) t += static_cast<char>(s.Caractere(c, ligne));
    return t;
}

// Face du dé i telle qu'elle est à l'écran : 'o' pour un point.
std::vector<std::string> Face_ecran(const SIMULE& s, int i) {
    std::vector<std::string> face;
    for (int l = 1; l <= 3; ++l) {
        std::string t = Texte(s, 50, 4 * (i - 1) + l, 7);
        for (char& c : t) c = c == '\x02' ? 'o' : c;
        face.push_back(t);
    }
    return face;
}

TEST(Jeu, EcranDAideTelQuEcrit) {
    SIMULE s;
    EXPECT_EQ(Joue(s), -1);  // attend la touche qui continue
    for (int l = 1; l <= 22; ++l) EXPECT_EQ(s.Ligne(l), Pleine(AIDE[l - 1])) << "ligne " << l;
    EXPECT_EQ(s.Attribut(13, 1), 0x0B);  // cyan clair sur noir
}

TEST(Jeu, FeuilleVideEtNombreDeJoueurs) {
    SIMULE s;
    s.Touche(pc::bios::ESPACE);  // n'importe quelle touche quitte l'aide
    EXPECT_EQ(Joue(s), -1);
    for (int l = 1; l <= 22; ++l) EXPECT_EQ(Feuille(s, l), Pleine(FEUILLE_VIDE[l - 1], 39)) << "ligne " << l;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.Caractere(46, 4 * i - 2), '0' + i);
    EXPECT_EQ(s.Ligne(25), Pleine("COMBIEN DE JOUEURS? "));
    EXPECT_EQ(s.Attribut(14, 2), 0x0B);
}

TEST(Jeu, EchapALaPremiereQuestionTermineAussitot) {
    SIMULE s;
    s.Touche(pc::bios::FIN);  // touche étendue à l'aide : acceptée comme une autre
    s.Tape("x");
    s.Touche(pc::bios::Fonction(1));
    s.Touche(pc::bios::ECHAP);
    EXPECT_EQ(Joue(s), 0);
    EXPECT_TRUE(s.Script_vide());
    EXPECT_EQ(s.Ligne(25), Pleine("COMBIEN DE JOUEURS? "));  // rien n'a été accepté ni montré
    EXPECT_EQ(s.temps_us, 0);
}

// Un nombre hors de 1 à 5 se dit sur la ligne de la question, puis elle revient.
TEST(Jeu, NombreDeJoueursRefuseDitSurLaLigne) {
    for (const char* refuse : {"0", "6", "9"}) {
        SIMULE s;
        s.Touche(pc::bios::ESPACE);
        s.Tape(refuse);
        EXPECT_EQ(Joue(s), -1);
        EXPECT_EQ(s.Ligne(25), Pleine("COMBIEN DE JOUEURS? "));
        SIMULE t;
        t.Touche(pc::bios::ESPACE);
        t.Tape(refuse);
        t.Touche_a(700000, pc::bios::ECHAP);  // pendant le message
        EXPECT_EQ(Joue(t), 0);
        EXPECT_GE(t.temps_us, 1000000);
    }
}

TEST(Jeu, ReponseMontreePuisPauseDeUneDemiSeconde) {
    SIMULE s;
    s.Tape("\r3");
    EXPECT_EQ(Joue(s), -1);
    EXPECT_EQ(s.temps_us, 500000);
    EXPECT_EQ(s.Ligne(25), Pleine("VOULEZ-VOUS JOUER CONTRE MOI?  O/N  "));
}

TEST(Jeu, NomVideRedemandeEtNomCoupeANeufCaracteres) {
    SIMULE s;
    s.Fixe_instant(A_l_heure(13, 45, 27, 81));
    s.Tape("\r2xN\r");  // 'x' ignoré ; un nom vide redemande le joueur 1
    s.Tape("BERNADETTE-X\rZOE\r");
    s.Tape("0");
    EXPECT_EQ(Joue(s), -1);
    // Tour du joueur 1 : son nom sous sa colonne, la question de la case.
    EXPECT_EQ(s.Ligne(23), Pleine("             BERNADETT"));
    EXPECT_EQ(s.Ligne(24), Pleine(""));
    EXPECT_EQ(s.Ligne(25), Pleine(" OU PLACER LE RESULTAT? "));
    // Premier lancer connu (graine de 13 h 45 min 27 s 81) : 1 5 4 6 2.
    EXPECT_EQ(Face_ecran(s, 1), (std::vector<std::string>{"       ", "   o   ", "       "}));
    EXPECT_EQ(Face_ecran(s, 2), (std::vector<std::string>{" o   o ", "   o   ", " o   o "}));
    EXPECT_EQ(Face_ecran(s, 3), (std::vector<std::string>{" o   o ", "       ", " o   o "}));
    EXPECT_EQ(Face_ecran(s, 4), (std::vector<std::string>{" o o o ", "       ", " o o o "}));
    EXPECT_EQ(Face_ecran(s, 5), (std::vector<std::string>{" o     ", "       ", "     o "}));
    // Dés noir sur cyan, et les questions du tour aussi.
    EXPECT_EQ(s.Attribut(50, 1), 0x30);
    EXPECT_EQ(s.Attribut(2, 25), 0x30);
}

// La frappe d'un nom s'arrête au bord de la ligne : la feuille ne défile pas.
TEST(Jeu, NomTresLongNeFaitPasDefilerLaFeuille) {
    SIMULE s;
    s.Tape("\r1N");
    s.Tape(std::string(70, 'Z') + "\r");
    EXPECT_EQ(Joue(s), -1);
    EXPECT_EQ(Feuille(s, 1), Pleine(FEUILLE_VIDE[0], 39));
    EXPECT_EQ(s.Ligne(23), Pleine("             ZZZZZZZZZ"));
}

// Deux humains et l'ordinateur, graine de 13 h 45 min 27 s 81, chaque humain garde son
// premier lancer et remplit sa feuille de haut en bas.
void Partie_a_trois(SIMULE& s) {
    s.Fixe_instant(A_l_heure(13, 45, 27, 81));
    s.Tape("\r2O");
    s.Tape("ALICE\rBERNARD\r");
    const std::string cases = "123456789ABCD";
    for (char c : cases) s.Tape(std::string("0") + c + "0" + c);
}

const std::vector<std::pair<int, std::string>> FIN_A_TROIS = {
    {2, "AS..........1│  1│  1│  3│...│...│...│1"},  {3, "DEUX........2│  2│  0│  0│...│...│...│2"},
    {4, "TROIS.......3│  6│  6│  0│...│...│...│3"},  {5, "QUATRE......4│  8│  8│  0│...│...│...│4"},
    {6, "CINQ........5│  0│  5│ 15│...│...│...│5"},  {7, "SIX.........6│  0│  0│ 18│...│...│...│6"},
    {9, "TOTAL DU HAUT│ 17│ 20│ 36│...│...│...│"},   {11, "BRELAN......7│ 19│ 17│  7│...│...│...│7"},
    {12, "CARRE.......8│ 24│  0│ 11│...│...│...│8"}, {13, "FULL........9│  0│  0│ 25│...│...│...│9"},
    {14, "MINI........A│  0│  0│ 30│...│...│...│A"}, {15, "MAXI........B│  0│  0│  0│...│...│...│B"},
    {16, "YAM.........C│  0│  0│  0│...│...│...│C"}, {17, "CHANCE......D│ 17│ 18│ 20│...│...│...│D"},
    {19, "TOTAL DU BAS.│ 60│ 35│ 93│...│...│...│"},  {20, "BONUS DU HAUT│  0│  0│  0│...│...│...│"},
    {21, "GRAND TOTAL..│ 77│ 55│129│...│...│...│"},
};

TEST(Jeu, DeuxHumainsEtLOrdinateurJusquAuGagnant) {
    SIMULE s;
    Partie_a_trois(s);
    EXPECT_EQ(Joue(s), -1);  // à la question de rejouer
    for (auto& [ligne, texte] : FIN_A_TROIS) EXPECT_EQ(Feuille(s, ligne), Pleine(texte, 39)) << "ligne " << ligne;
    // L'ordinateur a joué le dernier tour, sous son nom, dans la troisième colonne.
    EXPECT_EQ(s.Ligne(23), Pleine("                     IBM PC"));
    EXPECT_EQ(s.Ligne(24), Pleine("Le gagnant est: IBM PC"));
    EXPECT_EQ(s.Ligne(25), Pleine("VOULEZ-VOUS REJOUER O/N  "));
    // Ses derniers dés : 3 1 2 4 2.
    EXPECT_EQ(Face_ecran(s, 1), (std::vector<std::string>{" o     ", "   o   ", "     o "}));
    EXPECT_EQ(Face_ecran(s, 4), (std::vector<std::string>{" o   o ", "       ", " o   o "}));
    EXPECT_EQ(s.sonneries, 39);
    // Points en blanc, feuille restée cyan, texte ensuite gris clair.
    EXPECT_EQ(s.Attribut(23, 21), 0x0F);
    EXPECT_EQ(s.Attribut(14, 21), 0x0B);
    EXPECT_EQ(s.Attribut(1, 25), 0x07);
}

TEST(Jeu, RejouerRecommenceAvecUneFeuilleVide) {
    SIMULE s;
    Partie_a_trois(s);
    s.Tape("xO\r");
    s.Touche(pc::bios::ECHAP);
    EXPECT_EQ(Joue(s), 0);
    EXPECT_TRUE(s.Script_vide());
    for (int l = 1; l <= 22; ++l) EXPECT_EQ(Feuille(s, l), Pleine(FEUILLE_VIDE[l - 1], 39)) << "ligne " << l;
    EXPECT_EQ(s.Ligne(25), Pleine("COMBIEN DE JOUEURS? "));
    // Le cyan n'est posé qu'une fois : la seconde partie garde le gris laissé par la première.
    EXPECT_EQ(s.Attribut(14, 2), 0x07);
}

// Graine de 0 h 13 min 52 s 99 : Alice tire un Yam d'emblée à ses tours 1 et 5.
TEST(Jeu, SecondYamDonneUnTourDePlusEnFin) {
    SIMULE s;
    s.Fixe_instant(A_l_heure(0, 13, 52, 99));
    s.Tape("\r2N");
    s.Tape("ALICE\rBERNARD\r");
    const std::string alice = "C123C456789ABD";  // 14 tours
    const std::string bernard = "123456789ABCD";
    for (std::size_t t = 0; t < alice.size(); ++t) {
        s.Tape(std::string("0") + alice[t]);
        if (t < bernard.size()) s.Tape(std::string("0") + bernard[t]);
    }
    s.Tape("N");
    EXPECT_EQ(Joue(s), 0);
    EXPECT_TRUE(s.Script_vide());
    const std::vector<std::pair<int, std::string>> attendu = {
        {16, "YAM.........C│150│  0│...│...│...│...│C"}, {17, "CHANCE......D│ 17│ 14│...│...│...│...│D"},
        {9, "TOTAL DU HAUT│ 31│ 22│...│...│...│...│"},   {19, "TOTAL DU BAS.│167│ 14│...│...│...│...│"},
        {21, "GRAND TOTAL..│198│ 36│...│...│...│...│"},
    };
    for (auto& [ligne, texte] : attendu) EXPECT_EQ(Feuille(s, ligne), Pleine(texte, 39)) << "ligne " << ligne;
    // Le tour en plus est le dernier joué : Alice seule.
    EXPECT_EQ(s.Ligne(23), Pleine("             ALICE"));
    EXPECT_EQ(s.Ligne(24), Pleine("Le gagnant est: ALICE"));
    EXPECT_EQ(s.sonneries, 27);
}

}  // namespace
