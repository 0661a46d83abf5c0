/*
 * Generates square-wave samples in memory and measures them: run lengths give frequency and phase,
 * differences between neighbours give the ramps. Successive calls to Joue on one generator append
 * to the same buffer, forming a continuous stream that Paliers can then cut into runs of equal
 * sign. No audio device is involved.
 */
#include "pc/backends/fenetre/onde_carree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace pc::fenetre {
namespace {

constexpr int TAUX = 48000;

// Longueurs des paliers de même signe (les fronts de l'onde).
std::vector<int> Paliers(const std::vector<std::int16_t>& s, std::size_t debut, std::size_t fin) {
    // A run is stored only when the sign changes, so the unfinished last one is left out. The
    // first is counted from debut and may be cut short, which is why callers start at index 1.
    // Zero counts with the negative side.
    std::vector<int> p;
    int n = 0;
    for (std::size_t i = debut; i < fin; ++i, ++n)
        if (i > debut && (s[i] > 0) != (s[i - 1] > 0)) p.push_back(n), n = 0;
    return p;
}

// The generator keeps its state between calls; passing the earlier samples as avant places the new
// ones right after them.
std::vector<std::int16_t> Joue(ONDE_CARREE& o, double hz, int n, std::vector<std::int16_t> avant = {}) {
    o.Fixe_frequence(hz);
    std::size_t debut = avant.size();
    avant.resize(debut + n);
    o.Produit(avant.data() + debut, n);
    return avant;
}

// At 440 Hz a half-period is 48000 / 880 = 54.5 samples, so single runs cannot be exact; only
// their average is held to 0.5 %.
TEST(OndeCarree, DonneLaFrequenceDemandee) {
    for (double hz : {440.0, 1000.0, 1193180.0 / 2711}) {
        ONDE_CARREE o(TAUX);
        std::vector<std::int16_t> s = Joue(o, hz, TAUX);
        std::vector<int> p = Paliers(s, TAUX / 10, TAUX);  // après la rampe
        ASSERT_GT(p.size(), 10u);
        double demi_periode = 0;
        for (std::size_t i = 1; i < p.size(); ++i) demi_periode += p[i];
        demi_periode /= static_cast<double>(p.size() - 1);
        EXPECT_NEAR(TAUX / (2 * demi_periode), hz, hz * 0.005) << hz;
    }
}

TEST(OndeCarree, LaPhaseContinueDUneNoteALAutre) {
    // 1000 Hz : demi-période de 24 échantillons ; on change au milieu d'un palier.
    ONDE_CARREE o(TAUX);
    // 4812 is 200 runs of 24 plus 12, so the change falls halfway through a run. The remaining
    // half lasts 24 samples at 500 Hz, giving a run of 36.
    std::vector<std::int16_t> s = Joue(o, 1000, 4812);
    s = Joue(o, 500, 4800, s);
    std::vector<int> p = Paliers(s, 4000, s.size());
    // Le palier à cheval fait entre 24 et 48 : aucun front de trop ni de rogné.
    bool a_cheval = false;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        EXPECT_GE(p[i], 24) << i;
        EXPECT_LE(p[i], 48) << i;
        a_cheval |= p[i] > 24 && p[i] < 48;
    }
    EXPECT_TRUE(a_cheval);
    // Et l'amplitude ne bouge pas au changement.
    EXPECT_EQ(std::abs(s[4811]), ONDE_CARREE::AMPLITUDE);
    EXPECT_EQ(std::abs(s[4812]), ONDE_CARREE::AMPLITUDE);
}

TEST(OndeCarree, DemarreEtSArreteEnRampeSansSaut) {
    ONDE_CARREE o(TAUX);
    std::vector<std::int16_t> s = Joue(o, 440, 4800);
    s = Joue(o, 0, 4800, s);
    // Full amplitude spread over the samples of the ramp, plus 2 for truncation and rounding.
    const int pas_max = static_cast<int>(ONDE_CARREE::AMPLITUDE / (ONDE_CARREE::RAMPE_S * TAUX)) + 2;
    EXPECT_LE(std::abs(s[0]), pas_max);
    // Absolute values are compared because a normal front flips the sign and would look like a
    // jump.
    for (std::size_t i = 4800; i < s.size(); ++i) EXPECT_LE(std::abs(std::abs(s[i]) - std::abs(s[i - 1])), pas_max) << i;
    EXPECT_EQ(s.back(), 0);
}

// 30000 Hz exceeds half the sampling rate, 24000 Hz, and must give silence like frequency 0.
TEST(OndeCarree, SeTaitSansNoteOuAuDelaDeCeQuOnPeutRendre) {
    for (double hz : {0.0, 30000.0}) {
        ONDE_CARREE o(TAUX);
        std::vector<std::int16_t> s = Joue(o, hz, 2000);
        for (std::int16_t v : s) ASSERT_EQ(v, 0) << hz;
    }
}

}  // namespace
}  // namespace pc::fenetre
