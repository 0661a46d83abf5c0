#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "MAIN.h"
#include "dossier_temporaire.h"
#include "pc/backends/simule/simule.h"
#include "pc/temps/cadence.h"
#include "pc/texte/touches_bios.h"

namespace {

namespace fs = std::filesystem;
using namespace briques;
using pc::simule::IMAGE;
using pc::simule::SIMULE;
namespace touche = pc::bios;

struct DEROULE {
    int statut;
    IMAGE image;
    std::int64_t fin_us;
    std::vector<std::pair<std::int64_t, double>> haut_parleur;
    bool graphique_ferme;
};

// La partie d'un essai. Le jeu ne rend ni ses briques ni ses réserves (Échap sort sans
// détruire les formes) : l'essai les rend après coup, sans quoi chaque partie fuirait.
// À déclarer après le SIMULE, qui doit lui survivre.
struct PARTIE_D_ESSAI {
    std::optional<PARTIE> partie;
    ~PARTIE_D_ESSAI() {
        if (!partie) return;
        for (auto& rangee : partie->mur)
            for (BRIQUE* brique : rangee) delete brique;
        for (CERCLE* r : partie->reserve) delete r;
    }
    int Joue(SIMULE& s) {
        return pc::simule::Execute(s, [this] { briques::Joue(partie.emplace()); });
    }
};

// Une partie entière sur le pilote simulé : script de touches datées, Échap à la fin.
DEROULE Partie(const std::function<void(SIMULE&)>& script, std::int64_t echap_us) {
    NB_FORMES = 0;
    SIMULE s;
    script(s);
    s.Touche_a(echap_us, touche::ECHAP);
    PARTIE_D_ESSAI essai;
    int statut = essai.Joue(s);
    return {statut, s.Image_graphique(), s.temps_us, s.haut_parleur, !s.images_fermees.empty()};
}

// Centre des pixels verts sous le mur et dans le cadre : la balle.
struct CENTRE {
    double x, y;
};
CENTRE Balle(const IMAGE& i) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 200; y < 434; ++y)
        for (int x = 0; x < 640; ++x)
            if (i.Pixel(x, y) == pc::GREEN) sx += x, sy += y, ++n;
    return n ? CENTRE{sx / n, sy / n} : CENTRE{-1, -1};
}

int Compte(const IMAGE& i, int x1, int y1, int x2, int y2, std::uint8_t couleur) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += i.Pixel(x, y) == couleur;
    return n;
}

// Le rythme mur plein, pris au modèle de la machine : la durée de la mise en place, qui
// finit quand la passe 1 lit le clavier, et celle d'une passe où la balle vole.
struct RYTHME {
    double passe_us;
    std::int64_t mise_en_place_us;
    // Une touche datée ainsi est lue par la passe n (au milieu de son attente).
    std::int64_t Passe(double n) const { return mise_en_place_us + static_cast<std::int64_t>((n - 1.5) * passe_us); }
};
RYTHME Mesure_rythme() {
    NB_FORMES = 0;
    SIMULE s;
    auto modele = [&] { return s.temps_us + pc::Cadence_avance_us(); };
    PARTIE_D_ESSAI essai;
    PARTIE& p = essai.partie.emplace();
    Met_en_place(p);
    std::int64_t mise_en_place = modele();
    p.balle.Fixe_deplacement(1, -3);
    for (int k = 0; k < 10; ++k) Passe(p);
    return {(modele() - mise_en_place) / 10.0, mise_en_place};
}

// Touches lues par les passes données, puis Échap à la passe fin.
DEROULE Partie_aux_passes(const RYTHME& r, std::vector<std::pair<double, std::uint16_t>> touches, double fin) {
    return Partie(
        [&](SIMULE& s) {
            for (auto [n, mot] : touches)
                if (n < fin) s.Touche_a(r.Passe(n), mot);
        },
        r.Passe(fin));
}

TEST(Partie, MiseEnPlaceCommeLaTable) {
    DEROULE d = Partie([](SIMULE&) {}, 0);
    EXPECT_EQ(d.statut, 0);
    EXPECT_FALSE(d.graphique_ferme);  // Échap ne détruit pas les formes
    const IMAGE& i = d.image;
    // Une brique par rangée et colonne, couleur de rangée, bordure blanche, motif plein.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 20; ++c) {
            ASSERT_EQ(Compte(i, 32 * c + 1, 25 * r + 1, 32 * c + 30, 25 * r + 23, r + 1), 30 * 23) << r << "," << c;
            ASSERT_EQ(i.Pixel(32 * c, 25 * r), pc::WHITE);
        }
    EXPECT_EQ(i.Pixel(638, 300), pc::WHITE);  // bord droit du cadre
    EXPECT_EQ(i.Pixel(300, 433), pc::WHITE);  // bord bas du cadre
    EXPECT_EQ(Compte(i, 291, 421, 348, 428, pc::RED), 58 * 8);
    EXPECT_EQ(i.Pixel(290, 420), pc::WHITE);
    CENTRE b = Balle(i);
    EXPECT_NEAR(b.x, 320, 0.01);
    EXPECT_NEAR(b.y, 412, 0.01);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(i.Pixel(450 + 20 * k, 440), pc::GREEN) << k;
    EXPECT_EQ(i.Pixel(440, 440), pc::BLACK);
}

TEST(Partie, EspaceLanceLaBalleEnHautADroite) {
    RYTHME r = Mesure_rythme();
    // Mur plein, la machine d'époque fait entre 150 et 300 pixels par seconde.
    double vitesse = std::sqrt(10.0) * 1e6 / r.passe_us;
    EXPECT_GT(vitesse, 150);
    EXPECT_LT(vitesse, 300);
    // Après 30 passes : 30 pixels à droite, 90 vers le haut.
    CENTRE b = Balle(Partie_aux_passes(r, {{1, touche::ESPACE}}, 31).image);
    EXPECT_NEAR(b.x, 350, 0.01);
    EXPECT_NEAR(b.y, 412 - 90, 0.01);
}

}  // namespace

namespace {

// Brique de la rangée 7, colonne 12 : intérieur x 385..414, y 176..198, gris foncé.
int Gris_brique_7_12(const IMAGE& i) { return Compte(i, 385, 176, 414, 198, pc::DARKGRAY); }

TEST(Partie, UneBriqueTroisFoisTouchee) {
    RYTHME r = Mesure_rythme();
    // La balle touche le dessous de la brique à la passe 70 ; Espace la renvoie aussitôt
    // vers le haut, deux fois : touchée aux passes 78 et 86.
    const std::vector<std::pair<double, std::uint16_t>> touches = {
        {1, touche::ESPACE}, {74, touche::ESPACE}, {82, touche::ESPACE}};
    EXPECT_EQ(Gris_brique_7_12(Partie_aux_passes(r, touches, 70).image), 690);
    int oblique = Gris_brique_7_12(Partie_aux_passes(r, touches, 72).image);
    EXPECT_GT(oblique, 200);  // SLASH_FILL : trois pixels sur huit
    EXPECT_LT(oblique, 320);
    int fin = Gris_brique_7_12(Partie_aux_passes(r, touches, 80).image);
    EXPECT_GT(fin, 50);  // LTSLASH_FILL : un sur huit
    EXPECT_LT(fin, 130);
    DEROULE d = Partie_aux_passes(r, touches, 95);
    EXPECT_EQ(Compte(d.image, 384, 175, 415, 198, pc::BLACK), 32 * 24);  // effacée, bordure comprise
    // Renvoyée vers le bas après le troisième coup.
    CENTRE b = Balle(d.image);
    EXPECT_NEAR(b.x, 414, 0.01);
    EXPECT_NEAR(b.y, 232, 0.01);
}

TEST(Partie, LaBalleManqueeSArreteEnBasEtNeRepartPlus) {
    RYTHME r = Mesure_rythme();
    // Manquée par la raquette, elle s'arrête à la passe 144 ; Espace à la passe 170 n'y fait rien.
    for (double fin : {160.0, 190.0}) {
        CENTRE b = Balle(Partie_aux_passes(r, {{1, touche::ESPACE}, {170, touche::ESPACE}}, fin).image);
        EXPECT_NEAR(b.x, 463, 0.01) << fin;
        EXPECT_NEAR(b.y, 427, 0.01) << fin;
    }
}

TEST(Partie, LaRaquetteResteEntre0Et575) {
    RYTHME r = Mesure_rythme();
    auto flèches = [](std::uint16_t mot, int n) {
        return [=](SIMULE& s) {
            for (int k = 0; k < n; ++k) s.Touche_a(0, mot);
        };
    };
    IMAGE gauche = Partie(flèches(touche::GAUCHE, 70), r.Passe(90)).image;
    EXPECT_EQ(Compte(gauche, 1, 421, 58, 428, pc::RED), 58 * 8);
    EXPECT_EQ(gauche.Pixel(59, 425), pc::WHITE);
    EXPECT_EQ(gauche.Pixel(60, 425), pc::BLACK);
    IMAGE droite = Partie(flèches(touche::DROITE, 70), r.Passe(90)).image;
    EXPECT_EQ(Compte(droite, 576, 421, 633, 428, pc::RED), 58 * 8);
    EXPECT_EQ(droite.Pixel(574, 425), pc::BLACK);
    EXPECT_EQ(droite.Pixel(635, 425), pc::BLACK);
}

TEST(Partie, EntreeFigeLeJeuLeTempsDeLaMelodie) {
    RYTHME r = Mesure_rythme();
    DOSSIER_TEMPORAIRE dossier;
    const std::vector<std::pair<double, std::uint16_t>> touches = {{1, touche::ESPACE}, {20, touche::ENTREE}};
    dossier.Ecrit("MARSEILL.MUS", "LA4 BL\nSOL4 BL\n");
    // Jouée jusqu'au bout quand aucune touche ne vient : deux notes, la balle figée.
    DEROULE entiere = Partie_aux_passes(r, touches, 20 + 2.5 * 1e6 / r.passe_us);
    ASSERT_EQ(entiere.haut_parleur.size(), 4u);
    EXPECT_NEAR(entiere.haut_parleur[0].second, 440, 0.5);
    EXPECT_NEAR(entiere.haut_parleur[2].second, 392, 0.5);
    // Échap pendant la mélodie : elle se tait en moins de 100 ms et le jeu sort.
    DEROULE d = Partie_aux_passes(r, touches, 25);
    EXPECT_EQ(d.statut, 0);
    ASSERT_EQ(d.haut_parleur.size(), 2u);
    EXPECT_NEAR(d.haut_parleur[0].second, 440, 0.5);
    EXPECT_LT(d.haut_parleur[1].first - r.Passe(25), 100000);
    EXPECT_LT(d.fin_us - r.Passe(25), 100000);
    // Une seconde Entrée arrête la première mélodie sans en jouer une autre ; le jeu reprend.
    DEROULE deux = Partie_aux_passes(r, {{1, touche::ESPACE}, {20, touche::ENTREE}, {25, touche::ENTREE}}, 60);
    EXPECT_EQ(deux.statut, 0);
    ASSERT_EQ(deux.haut_parleur.size(), 2u);
    EXPECT_LT(deux.haut_parleur[1].first - r.Passe(25), 100000);
    EXPECT_GT(Balle(deux.image).x, 345);
    // Sans fichier : le message, et le jeu continue.
    fs::remove("MARSEILL.MUS");
    NB_FORMES = 0;
    SIMULE s;
    for (auto [n, mot] : touches) s.Touche_a(r.Passe(n), mot);
    s.Touche_a(r.Passe(25), touche::ECHAP);
    PARTIE_D_ESSAI essai;
    EXPECT_EQ(essai.Joue(s), 0);
    EXPECT_EQ(s.sortie_standard, "Ouverture fichier .MUS impossible.\n");
    EXPECT_NEAR(Balle(s.Image_graphique()).x, 344, 0.01);
}

TEST(Partie, RebondsSurLaRaquetteEtLeMurDeDroite) {
    RYTHME r = Mesure_rythme();
    // La raquette va sous la balle qui redescend, puis sous son rebond suivant.
    std::vector<std::pair<double, std::uint16_t>> touches = {{1, touche::ESPACE}};
    for (int k = 0; k < 28; ++k) touches.push_back({2.0 + k, touche::DROITE});
    for (int k = 0; k < 26; ++k) touches.push_back({160.0 + k, touche::DROITE});
    // Touchée par-dessus vers la passe 140 puis 280, elle remonte encore à droite ; le mur
    // de droite (x 631, passe 312) la renvoie à gauche ; manquée ensuite, elle s'arrête.
    const struct {
        double passe, x, y;
    } vus[] = {{300, 619, 355}, {360, 583, 235}, {600, 519, 427}};
    for (const auto& v : vus) {
        CENTRE b = Balle(Partie_aux_passes(r, touches, v.passe).image);
        EXPECT_NEAR(b.x, v.x, 0.01) << v.passe;
        EXPECT_NEAR(b.y, v.y, 0.01) << v.passe;
    }
}

}  // namespace
