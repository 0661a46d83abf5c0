#include "pc/temps/horloge.h"

#include <gtest/gtest.h>

#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/temps/cadence.h"
#include "pc/texte/touches_bios.h"

namespace {

using pc::simule::SIMULE;

constexpr std::int64_t HEURE_US = std::int64_t{3600} * 1000000;

std::uint32_t Tops() {
    bool minuit = false;
    return pc::Bios_lit_tops(minuit);
}

TEST(Tops, ComptentDepuisMinuitA18Virgule2ParSeconde) {
    SIMULE s;  // midi
    EXPECT_EQ(Tops(), 786520u);  // 12 h × 3600 × 1193180 / 65536, tronqué
    s.temps_us += 1000000;
    EXPECT_EQ(Tops(), 786538u);
}

TEST(Tops, LIndicateurDeMinuitEstEffaceParLaLecture) {
    SIMULE s;
    s.Fixe_instant({2000, 1, 31, 1, 24 * HEURE_US - 1000000});
    bool minuit = true;
    EXPECT_EQ(pc::Bios_lit_tops(minuit), 1573021u);
    EXPECT_FALSE(minuit);
    s.temps_us += 1100000;
    EXPECT_EQ(pc::Bios_lit_tops(minuit), 1u);
    EXPECT_TRUE(minuit);
    s.temps_us += 61 * std::int64_t{1000000};
    pc::Bios_lit_tops(minuit);
    EXPECT_FALSE(minuit);
}

TEST(Tops, LaMemeValeurRelueSansRienFaireDortJusquAuTopSuivant) {
    SIMULE s;
    std::uint32_t t0 = Tops();
    EXPECT_EQ(Tops(), t0);  // une relecture immédiate reste gratuite
    std::int64_t avant = s.temps_us;
    EXPECT_EQ(Tops(), t0 + 1);
    EXPECT_GT(s.temps_us, avant);
    EXPECT_LT(s.temps_us - avant, 55000);
    // Après un travail de la machine, la lecture rend la main aussitôt.
    pc::Cadence_charge(10);
    avant = s.temps_us;
    std::uint32_t t1 = Tops();
    EXPECT_EQ(s.temps_us - avant, 10);  // juste le temps du travail
    EXPECT_EQ(Tops(), t1);
}

TEST(Cadence, UneBoucleQuiDessineVaAuPasDuModele) {
    SIMULE s;
    for (int passe = 0; passe < 100; ++passe) {
        pc::Cadence_charge(5000);
        EXPECT_FALSE(pc::Bios_touche_prete());
    }
    // 100 passes de 5 ms : une demi-seconde du temps simulé.
    EXPECT_NEAR(static_cast<double>(s.temps_us), 500000, 5000);
}

TEST(Cadence, UnTestDeToucheSeulDortUneTrancheEtSeReveilleSurUneTouche) {
    SIMULE s;
    s.Touche_a(25000, pc::bios::ESPACE);
    int tests = 0;
    while (!pc::Bios_touche_prete()) ++tests;
    EXPECT_EQ(s.temps_us, 25000);
    EXPECT_LE(tests, 4);  // une tranche de 10 ms par test, pas une boucle qui tourne
    EXPECT_EQ(pc::Bios_lit_clavier(), pc::bios::ESPACE);
}

}  // namespace
