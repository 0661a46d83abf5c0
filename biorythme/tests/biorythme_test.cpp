#include "biorythme/biorythme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/graphique/graphique.h"
#include "pc/graphique/police_8x8.h"
#include "pc/texte/touches_bios.h"

namespace {

namespace b = pc::bios;
using pc::simule::IMAGE;
using pc::simule::SIMULE;

bool Allume(const IMAGE& image, int x, int y) { return image.Pixel(x, y) != pc::BLACK; }

// Lit n caractères de 8x8 posés en (x, y) : pour chaque case, le signe ASCII dont tous les
// points sont allumés et qui laisse le moins de points en trop (une courbe peut traverser
// la case) ; '?' si aucun ne convient.
std::string Lit_texte(const IMAGE& image, int x, int y, int n) {
    std::string texte;
    for (int i = 0; i < n; ++i) {
        char meilleur = '?';
        int moins_en_trop = 65;
        for (int c = 0x20; c < 0x7F; ++c) {
            const auto& glyphe = pc::Glyphe_8x8(c);
            int en_trop = 0;
            bool couvre = true;
            for (int l = 0; l < 8 && couvre; ++l)
                for (int k = 0; k < 8; ++k) {
                    bool attendu = glyphe[l] & (0x80 >> k), vu = Allume(image, x + 8 * i + k, y + l);
                    if (attendu && !vu) couvre = false;
                    en_trop += vu && !attendu;
                }
            if (couvre && en_trop < moins_en_trop) meilleur = static_cast<char>(c), moins_en_trop = en_trop;
        }
        texte += meilleur;
    }
    return texte;
}

// Colonne c à c + n - 1 d'une ligne de l'écran texte.
std::string Cases(const SIMULE& s, int ligne, int colonne, int n) {
    std::string cp437;
    for (int c = colonne; c < colonne + n; ++c) cp437 += static_cast<char>(s.Caractere(c, ligne));
    return pc::Cp437_vers_utf8(cp437);
}

// Un passage complet : les deux dates, une touche après le rapport, puis les touches
// données au graphique (et la suite éventuelle).
int Deroule(SIMULE& s, const std::vector<std::string>& dates, const std::string& suite) {
    for (const std::string& date : dates) {
        s.Tape(date);
        s.Touche(b::ENTREE);
    }
    s.Tape(suite);
    return pc::simule::Execute(s, [] { biorythme::Lance_biorythme(); });
}

std::string Deux_chiffres(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }

int Ordonnee(int nombre_jours, double t, int periode) {
    return 170 - static_cast<int>(std::nearbyint(150 * std::sin(2 * std::numbers::pi * (nombre_jours + t) / periode)));
}

class Biorythme1950_1990 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Deroule(s, {"01/01/1950", "01/01/1990"}, " xF"), 0);
        ASSERT_EQ(s.images_fermees.size(), 1u);
        image = &s.images_fermees[0];
    }
    SIMULE s;
    const IMAGE* image = nullptr;
};

TEST_F(Biorythme1950_1990, LeRapportDonneLesNumerosLesJoursEtLEcart) {
    EXPECT_EQ(Cases(s, 18, 11, 51), "Le numéro du premier jour est 712223 1 Janvier 1950");
    // La ligne de la colonne 33 passe la colonne 80 : la console la poursuit ligne suivante.
    EXPECT_EQ(Cases(s, 19, 33, 48), "Le numéro du second jour est 726833 1 Janvier 19");
    EXPECT_EQ(Cases(s, 20, 1, 2), "90");
    EXPECT_EQ(Cases(s, 20, 11, 51), "Le nombre de jours entre le Dimanche 1 Janvier 1950");
    EXPECT_EQ(Cases(s, 21, 33, 26), "et le Lundi 1 Janvier 1990");
    EXPECT_EQ(Cases(s, 22, 33, 11), "est :14610 ");
    EXPECT_TRUE(s.sortie_standard.empty());
}

TEST_F(Biorythme1950_1990, TitreAxesEtGraduations) {
    EXPECT_EQ(Lit_texte(*image, 0, 0, 80), std::string(35, ' ') + "BIORYTHME" + std::string(36, ' '));
    // Axe vertical en x 64 de y 20 à 320, graduations de 5 pixels à gauche tous les 15.
    for (int y = 20; y <= 320; ++y) EXPECT_TRUE(Allume(*image, 64, y)) << y;
    EXPECT_FALSE(Allume(*image, 64, 19));
    for (int y = 15; y <= 325; ++y)
        for (int x = 56; x < 64; ++x)
            EXPECT_EQ(Allume(*image, x, y), x >= 59 && y >= 20 && (y - 20) % 15 == 0) << x << "," << y;
    // Axe horizontal en y 170 de x 64 à 560, graduations de 4 pixels dessous chaque jour.
    for (int x = 64; x <= 560; ++x) EXPECT_TRUE(Allume(*image, x, 170)) << x;
    for (int t = 0; t <= 31; ++t)
        for (int y = 171; y <= 174; ++y) EXPECT_TRUE(Allume(*image, 64 + 16 * t, y)) << t;
    for (int x = 561; x < 580; ++x) EXPECT_FALSE(Allume(*image, x, 170)) << x;
}

TEST_F(Biorythme1950_1990, EtiquettesDesValeursEtDesJours) {
    const char* valeurs[] = {" 1.0", " 0.8", " 0.6", " 0.4", " 0.2", " 0.0", "-0.2", "-0.4", "-0.6", "-0.8", "-1.0"};
    for (int i = 1, n = 0; i <= 21; i += 2, ++n) EXPECT_EQ(Lit_texte(*image, 16, 15 * i + 2, 4), valeurs[n]) << i;
    // Examen le 1er janvier : le jour t porte le numéro 1 + t, et le 31e jour passe en février.
    for (int t = 1; t <= 29; t += 2) EXPECT_EQ(Lit_texte(*image, 16 * t + 56, 180, 2), Deux_chiffres(1 + t)) << t;
    EXPECT_EQ(Lit_texte(*image, 16 * 31 + 56, 180, 2), "01");
}

// Chaque cycle passe par ses points d'échantillon : exactement pour le trait plein, à
// quelques pixels près pour les traits à motif, dont un point peut tomber sur un creux.
TEST_F(Biorythme1950_1990, LesTroisCourbesPassentParLeursEchantillons) {
    struct CYCLE {
        int periode, pas_par_jour, tolerance;
    };
    for (const CYCLE& c : {CYCLE{23, 16, 0}, {28, 4, 2}, {33, 2, 4}})
        for (int k = 0; k <= 31 * c.pas_par_jour; ++k) {
            int x = 64 + k * 16 / c.pas_par_jour, y = Ordonnee(14610, double(k) / c.pas_par_jour, c.periode);
            bool trouve = false;
            for (int dy = -c.tolerance; dy <= c.tolerance; ++dy)
                for (int dx = -c.tolerance; dx <= c.tolerance; ++dx) trouve |= Allume(*image, x + dx, y + dy);
            EXPECT_TRUE(trouve) << "période " << c.periode << ", échantillon " << k;
        }
    // Rien à droite du dernier jour, hors l'étiquette du jour 31 qui déborde.
    for (int y = 0; y < 400; ++y)
        for (int x = 568; x < 640; ++x) ASSERT_FALSE(Allume(*image, x, y)) << x << "," << y;
}

TEST_F(Biorythme1950_1990, LegendesDansLeStyleDeChaqueCourbeEtInvite) {
    struct LEGENDE {
        int x;
        unsigned motif;
        const char* nom;
    };
    for (const LEGENDE& l : {LEGENDE{20, 0xFFFF, "Cycle Physique"}, {220, 0x3333, "Cycle Emotionnel"},
                             {420, 0x0F0F, "Cycle Intellectuel"}}) {
        // Le motif se lit du bit de poids fort, un pixel par bit, depuis le début du trait.
        for (int i = 0; i <= 56; ++i)
            EXPECT_EQ(Allume(*image, l.x + i, 402), bool(l.motif & (0x8000u >> (i % 16)))) << l.nom << " " << i;
        EXPECT_FALSE(Allume(*image, l.x - 1, 402));
        EXPECT_FALSE(Allume(*image, l.x + 57, 402));
        EXPECT_EQ(Lit_texte(*image, l.x - 12, 410, std::string(l.nom).size()), l.nom);
    }
    EXPECT_EQ(Lit_texte(*image, 8, 440, 55), "Nouvelle date de Naissance (N), d'Examen (E) ou Fin (F)");
    // Aucune couleur n'est choisie : tout est dans la couleur de départ.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_TRUE(image->Pixel(x, y) == pc::BLACK || image->Pixel(x, y) == pc::WHITE);
}

TEST_F(Biorythme1950_1990, LImageEstSauveeEnPng) {
    std::filesystem::create_directories(DOSSIER_IMAGES);
    std::string chemin = std::string(DOSSIER_IMAGES) + "/biorythme_1950_1990.png";
    ASSERT_TRUE(image->Ecrit_png(chemin));
    EXPECT_GT(std::filesystem::file_size(chemin), 1000u);
}

// Un seul passage au mois suivant, avec la longueur du mois d'examen.
TEST(Biorythme, EtiquettesDesJoursEnFinDeMois) {
    struct CAS {
        const char* examen;
        std::vector<std::string> etiquettes;  // t = 1, 3, 5, ...
    };
    const CAS cas[] = {
        {"25/03/1990", {"26", "28", "30", "01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23", "25"}},
        {"31/01/1990", {"01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23", "25", "27", "29", "31"}},
        {"20/02/1992", {"21", "23", "25", "27", "29", "02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22"}},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        ASSERT_EQ(Deroule(s, {"01/01/1950", c.examen}, " f"), 0) << c.examen;
        ASSERT_EQ(s.images_fermees.size(), 1u);
        for (int t = 1, n = 0; t <= 31; t += 2, ++n)
            EXPECT_EQ(Lit_texte(s.images_fermees[0], 16 * t + 56, 180, 2), c.etiquettes[n]) << c.examen << " t=" << t;
    }
}

// Le jour de la naissance, les trois courbes partent de la ligne zéro en x 64 et montent.
TEST(Biorythme, LeJourDeLaNaissanceLesCourbesPartentDeZero) {
    SIMULE s;
    ASSERT_EQ(Deroule(s, {"14/07/1989", "14/07/1989"}, " f"), 0);
    EXPECT_EQ(Cases(s, 22, 33, 7), "est :0 ");
    const IMAGE& image = s.images_fermees.at(0);
    EXPECT_EQ(Ordonnee(0, 0, 23), 170);
    EXPECT_TRUE(Allume(image, 65, Ordonnee(0, 1.0 / 16, 23)));
    for (int periode : {23, 28, 33}) EXPECT_LT(Ordonnee(0, 0.25, periode), 170) << periode;
    // Rien ne descend sous la ligne zéro au départ.
    for (int x = 65; x <= 70; ++x)
        for (int y = 171; y <= 178; ++y) EXPECT_FALSE(Allume(image, x, y)) << x << "," << y;
}

// Une date impossible, un examen avant la naissance ou une naissance après l'examen gardé
// sont refusés avec un message au bout de la ligne ; la saisie reprend sur le champ vidé.
TEST(Biorythme, DatesRefuseesAvecUnMessage) {
    struct CAS {
        std::vector<std::string> dates;
        int ligne;
        const char* message;
    };
    const CAS cas[] = {
        {{"01/01/1990", "01/01/1950"}, 16, "Avant la naissance"},
        {{"31/02/1990"}, 14, "Date impossible   "},
        {{"ab/cd/efgh"}, 14, "Date impossible   "},
        {{"01/01/1950", "29/02/1991"}, 16, "Date impossible   "},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        EXPECT_EQ(Deroule(s, c.dates, ""), -1);  // la même question attend encore
        EXPECT_EQ(Cases(s, c.ligne, 63, 18), c.message) << c.dates.back();
        EXPECT_EQ(Cases(s, c.ligne, 52, 10), std::string(10, ' '));
    }
    // Après le refus, une date juste passe et le message s'efface.
    SIMULE s;
    ASSERT_EQ(Deroule(s, {"01/01/1990", "01/01/1950", "01/01/2000"}, " f"), 0);
    EXPECT_EQ(Cases(s, 22, 33, 10), "est :3652 ");
    // Avec N, une naissance après l'examen gardé est refusée à son tour.
    SIMULE n;
    EXPECT_EQ(Deroule(n, {"01/01/1950", "01/01/1990"}, " n02/01/1990\r"), -1);
    EXPECT_EQ(Cases(n, 14, 63, 18), "Après l'examen    ");
}

// Une année à deux chiffres n'est pas une date de la forme jj/mm/aaaa : le champ se vide et
// la saisie reprend jusqu'à une date complète.
TEST(Biorythme, UneAnneeADeuxChiffresEstRefusee) {
    SIMULE s;
    ASSERT_EQ(Deroule(s, {"01/01/50", "01/01/1950", "01/01/90", "01/01/1990"}, " f"), 0);
    EXPECT_EQ(Cases(s, 18, 11, 51), "Le numéro du premier jour est 712223 1 Janvier 1950");
    EXPECT_EQ(Cases(s, 22, 33, 10), "est :14610");
}

// n, e et f minuscules valent N, E et F ; toute autre touche est ignorée. Avec N la date
// d'examen reste, avec E celle de naissance.
TEST(Biorythme, NouvellesDatesPuisFinEnMinuscules) {
    SIMULE s;
    s.Tape("01/01/1950\r01/01/1990\r");
    s.Tape(" zn");               // rapport, puis graphique : z ignoré, n
    s.Tape("01/01/1960\r ");     // nouvelle naissance, rapport
    s.Tape("e02/01/1990\r ");    // nouvelle date d'examen, rapport
    s.Tape("qf");
    ASSERT_EQ(pc::simule::Execute(s, [] { biorythme::Lance_biorythme(); }), 0);
    EXPECT_EQ(s.images_fermees.size(), 3u);
    EXPECT_EQ(Cases(s, 18, 11, 51), "Le numéro du premier jour est 715875 1 Janvier 1960");
    EXPECT_EQ(Cases(s, 21, 33, 26), "et le Mardi 2 Janvier 1990");
    EXPECT_EQ(Cases(s, 22, 33, 10), "est :10959");
    // Le dernier titre : seule la date d'examen a été saisie, la naissance gardée se montre.
    EXPECT_EQ(Cases(s, 14, 52, 10), "01/01/1960");
    EXPECT_EQ(Cases(s, 16, 52, 10), "02/01/1990");
    EXPECT_FALSE(pc::Ecran().mode_graphique);
}

TEST(Biorythme, SansGraphiqueLeProgrammeSortAvecLeStatut1SansMessage) {
    SIMULE s;
    s.graphique_possible = false;
    EXPECT_EQ(Deroule(s, {"01/01/1950", "01/01/1990"}, " "), 1);
    EXPECT_TRUE(s.sortie_standard.empty());
    EXPECT_TRUE(s.images_fermees.empty());
    EXPECT_EQ(Cases(s, 22, 33, 10), "est :14610");
}

TEST(Biorythme, EcranTitre) {
    SIMULE s;  // aucune touche : le programme attend la date de naissance
    EXPECT_EQ(pc::simule::Execute(s, [] { biorythme::Lance_biorythme(); }), -1);
    const char* attendu[] = {
        "╔════════════════════════════════╗", "║    Générateur de BIORYTHMES    ║",
        "║                                ║", "║  Cycles de 23, 28 et 33 jours  ║",
        "╚════════════════════════════════╝"};
    for (int l = 5; l <= 9; ++l) EXPECT_EQ(s.Ligne(l), std::string(23, ' ') + attendu[l - 5] + std::string(23, ' '));
    EXPECT_EQ(s.Ligne(11), std::string(20, ' ') + "Tapez les dates sous la forme jj/mm/aaaa" + std::string(20, ' '));
    EXPECT_EQ(Cases(s, 14, 19, 33), "Entrez votre date de naissance   ");
    EXPECT_EQ(Cases(s, 16, 20, 42), "          et la date d'examen   ▄▄/▄▄/▄▄▄▄");
    EXPECT_EQ(s.Attribut(30, 6), 0x07);
}

}  // namespace

#ifdef PROGRAMME_BIORYTHME
#include <png.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "pc/graphique/palette.h"

namespace {

// --png, lancé sans terminal ni affichage, écrit l'image même que montre le jeu au clavier.
TEST_F(Biorythme1950_1990, LeGraphiqueEnPngEstLImageDuJeuPixelPourPixel) {
    const std::filesystem::path fichier = std::filesystem::temp_directory_path() / "biorythme_essai_png.png";
    const std::string commande = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + PROGRAMME_BIORYTHME +
                                 " --png " + fichier.string() + " 01/01/1950 01/01/1990 </dev/null";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    png_image lue{};
    lue.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&lue, fichier.c_str()));
    lue.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rvb(PNG_IMAGE_SIZE(lue));
    ASSERT_TRUE(png_image_finish_read(&lue, nullptr, rvb.data(), 0, nullptr));
    std::filesystem::remove(fichier);
    ASSERT_EQ(lue.width, 640u);
    ASSERT_EQ(lue.height, 480u);
    int differents = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::uint32_t attendu = pc::PALETTE_VGA[image->Pixel(x, y)];
            const png_byte* p = &rvb[3 * (y * 640 + x)];
            differents += static_cast<std::uint32_t>((p[0] << 16) | (p[1] << 8) | p[2]) != attendu;
        }
    EXPECT_EQ(differents, 0);
    // En PDF, une page à la taille de l'image.
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "biorythme_essai_pdf.pdf";
    ASSERT_EQ(std::system((std::string(PROGRAMME_BIORYTHME) + " --pdf " + pdf.string() + " 01/01/1950 01/01/1990").c_str()), 0);
    std::ifstream lu(pdf, std::ios::binary);
    const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    std::filesystem::remove(pdf);
    EXPECT_EQ(contenu.rfind("%PDF-", 0), 0u);
    EXPECT_NE(contenu.find("/MediaBox [ 0 0 640 480 ]"), std::string::npos);
    // Une date refusée : statut 64, aucun fichier.
    EXPECT_NE(std::system((std::string(PROGRAMME_BIORYTHME) + " --png " + fichier.string() +
                           " 01/01/1990 01/01/1950 2>/dev/null").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(fichier));
}

}  // namespace
#endif
