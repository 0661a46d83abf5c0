// La fenêtre n'envoie que ce qui change : sur le pilote vidéo factice de SDL (sa surface
// est en mémoire), chaque image envoyée par morceaux doit égaler l'image entière.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "pc/backends/fenetre/fenetre.h"
#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"
#include "pc/graphique/graphique.h"

namespace pc::fenetre {
namespace {

struct PRESENTATION : ::testing::Test {
    std::unique_ptr<FENETRE> f;
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string erreur;
        f = FENETRE::Cree("essai", false, erreur);
        ASSERT_TRUE(f && f->Graphique_possible()) << erreur;
        Installe_backend(f.get());
        int pilote = DETECT, mode = 0;
        initgraph(&pilote, &mode, "");
        ASSERT_EQ(graphresult(), grOk);
    }
    void TearDown() override {
        closegraph();
        f->Rend();
        Installe_backend(nullptr);
    }
    // Une image par image d'affichage : on laisse passer l'intervalle avant de présenter.
    void Presente() {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        f->Presente_graphique(Pixels_graphiques());
    }
    // Pixels de la fenêtre qui ne sont pas ceux du tampon (au plus quelques-uns nommés).
    int Differences() {
        int n = 0;
        for (int y = 0; y < HAUTEUR_GRAPHIQUE; ++y)
            for (int x = 0; x < LARGEUR_GRAPHIQUE; ++x)
                n += f->Pixel_fenetre(x, y) != (PALETTE_VGA[Pixels_graphiques()[y * LARGEUR_GRAPHIQUE + x]] & 0xFFFFFF);
        return n;
    }
};

TEST_F(PRESENTATION, ChaqueImageEnvoyeeParMorceauxEgaleLImageEntiere) {
    Presente();
    ASSERT_EQ(Differences(), 0);
    // Une balle de 9 pixels qui avance, comme celle du casse-briques.
    auto balle = [](int x, int y, int couleur) {
        setfillstyle(SOLID_FILL, couleur);
        setcolor(couleur);
        fillellipse(x, y, 4, 4);
    };
    struct {
        const char* nom;
        std::function<void()> dessin;
    } etapes[] = {
        {"mur", [] { setfillstyle(SOLID_FILL, BLUE); for (int x = 0; x < 640; x += 32) bar(x, 0, x + 30, 15); }},
        {"balle", [&] { balle(320, 400, LIGHTGREEN); }},
        {"balle qui avance", [&] { balle(320, 400, BLACK); balle(324, 396, LIGHTGREEN); }},
        {"texte en haut, trait en bas", [] { setcolor(WHITE); outtextxy(8, 200, "Score"); moveto(0, 479); lineto(639, 470); }},
        {"brique touchée", [] { setfillstyle(SLASH_FILL, BLUE); bar(64, 0, 94, 15); }},
        {"tout effacé", [] { clearviewport(); }},
    };
    for (const auto& e : etapes) {
        std::uint64_t images = f->Images_presentees();
        e.dessin();
        Presente();
        EXPECT_EQ(Differences(), 0) << e.nom;
        EXPECT_EQ(f->Images_presentees(), images + 1) << e.nom;
    }
}

TEST_F(PRESENTATION, RienNePartQuandRienNeChangeEtUnPetitDessinEnvoiePeu) {
    Presente();
    const std::uint64_t images = f->Images_presentees(), pixels = f->Pixels_envoyes();
    // Le même mur redessiné : la bibliothèque marque ses rangées, rien n'a changé.
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, 639, 100);
    Presente();
    EXPECT_EQ(f->Images_presentees(), images);
    EXPECT_EQ(f->Pixels_envoyes(), pixels);
    // Un point de couleur : une seule rangée, pas toute l'image.
    setfillstyle(SOLID_FILL, RED);
    bar(100, 50, 102, 52);
    Presente();
    EXPECT_EQ(f->Images_presentees(), images + 1);
    EXPECT_LE(f->Pixels_envoyes() - pixels, 3u * 3u);
    EXPECT_EQ(Differences(), 0);
}

// La taille mini vient après la première image (ses allers-retours au serveur ne la
// retardent pas), mais elle vient : la fenêtre ne se rétrécit pas sous l'image.
TEST_F(PRESENTATION, LaTailleMiniEstPoseeDesLaPremiereImage) {
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; id < 1000 && !w; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    Presente();
    int l = 0, h = 0;
    SDL_GetWindowMinimumSize(w, &l, &h);
    EXPECT_EQ(l, LARGEUR_GRAPHIQUE);
    EXPECT_EQ(h, HAUTEUR_GRAPHIQUE);
}

// Sans terminal, la fenêtre montre le texte : les 25 lignes en 8x16, envoyées par morceaux.
TEST(PRESENTATION_TEXTE, ChaqueEcranEnvoyeParMorceauxEgaleLEcranEntier) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string erreur;
    std::optional<POLICE> police = Police_console(16, erreur);
    ASSERT_TRUE(police) << erreur;
    std::unique_ptr<FENETRE> f = FENETRE::Cree("essai", true, erreur);
    ASSERT_TRUE(f && f->Graphique_possible() && f->Ouvre_texte()) << erreur;
    Installe_backend(f.get());
    Reinitialise_ecran();
    Bios_forme_curseur(0x20, 0);  // caché : l'image ne dépend pas de l'instant
    std::vector<std::uint32_t> attendue(LARGEUR_TEXTE * Hauteur_texte(*police));
    auto differences = [&] {
        Dessine_texte(Ecran(), *police, {true, true}, attendue.data());
        int n = 0;
        for (int y = 0; y < Hauteur_texte(*police); ++y)
            for (int x = 0; x < LARGEUR_TEXTE; ++x)
                n += f->Pixel_fenetre(x, y) != (attendue[y * LARGEUR_TEXTE + x] & 0xFFFFFF);
        return n;
    };
    struct {
        const char* nom;
        std::function<void()> dessin;
    } etapes[] = {
        {"premier écran", [] { Fixe_attribut_texte(0x1E); Ecrit_console("Registre"); }},
        {"une case au milieu", [] { Va_xy(40, 12); Ecrit_console("X"); }},
        {"deux lignes loin l'une de l'autre", [] { Va_xy(1, 2); Ecrit_console("haut"); Va_xy(70, 25); Ecrit_console("bas"); }},
        {"défilement d'un bloc", [] { Defile_haut(1, 1, 80, 25); }},
        {"mode 80x50 : les 25 premières lignes", [] { Mode_texte_couleur(true); Bios_forme_curseur(0x20, 0); Va_xy(79, 24); Ecrit_console("Z"); }},
    };
    for (const auto& e : etapes) {
        e.dessin();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        f->Presente_texte(Ecran());
        EXPECT_EQ(differences(), 0) << e.nom;
    }
    f->Rend();
    Installe_backend(nullptr);
}

}  // namespace
}  // namespace pc::fenetre
