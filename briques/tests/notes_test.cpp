/*
 * Checks the note and duration tables, the timer divisors, the playing of .MUS files and the delay
 * counted in BIOS ticks. Everything runs on a simulated machine whose speaker log holds pairs of
 * instant and frequency, with 0 for silence. The music tests write a file in a temporary folder,
 * call MUSIQUE, then read that log and the standard output.
 */
#include "NOTES.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "dossier_temporaire.h"
#include "pc/backends/simule/simule.h"
#include "pc/temps/horloge.h"

namespace {

namespace fs = std::filesystem;
using briques::DUREE;
using briques::NOTE;
using pc::simule::SIMULE;

// Gives 0 for a name missing from the table, which matches none of the frequencies expected below.
std::uint16_t Frequence(const char* nom) {
    for (const auto& n : NOTE)
        if (std::string(n.nom) == nom) return n.valeur;
    return 0;
}

TEST(Notes, TableDesNotes) {
    EXPECT_EQ(NOTE.size(), 109u);
    const std::pair<const char*, int> cas[] = {{"DO0", 16},    {"DOd0", 17},  {"RE0", 18},   {"LA0", 27},
                                               {"SOLd3", 208}, {"LA4", 440},  {"DO5", 523},  {"FAd6", 1480},
                                               {"SI8", 7902},  {"SIL", 30000}};
    for (auto [nom, hz] : cas) EXPECT_EQ(Frequence(nom), hz) << nom;
    EXPECT_STREQ(NOTE[0].nom, "DO0");
    EXPECT_STREQ(NOTE[107].nom, "SI8");
    EXPECT_STREQ(NOTE[108].nom, "SIL");
}

TEST(Notes, TopsAttendusPourChaqueDuree) {
    ASSERT_EQ(DUREE.size(), 21u);
    // Fractions of a tick are dropped: NR has 9, so CR has 4 rather than 4.5. A dotted value lasts
    // one and a half times the plain one (NRp: 13.5 gives 13), a Tr value two thirds of it.
    const std::pair<const char*, int> cas[] = {
        {"RO", 36},   {"BL", 18},   {"NR", 9},    {"CR", 4},    {"DC", 2},    {"TC", 1},    {"QC", 0},
        {"ROp", 54},  {"BLp", 27},  {"NRp", 13},  {"CRp", 6},   {"DCp", 3},   {"TCp", 1},   {"QCp", 0},
        {"TrRO", 24}, {"TrBL", 12}, {"TrNR", 6},  {"TrCR", 3},  {"TrDC", 1},  {"TrTC", 0},  {"TrQC", 0}};
    for (std::size_t i = 0; i < DUREE.size(); ++i) {
        EXPECT_STREQ(DUREE[i].nom, cas[i].first);
        EXPECT_EQ(briques::Tops_de_duree(DUREE[i].valeur), cas[i].second) << cas[i].first;
    }
}

// Le diviseur que reçoit le compteur 2, relu dans la fréquence du haut-parleur.
std::uint32_t Diviseur_programme(SIMULE& s, std::uint16_t freq) {
    // The log is emptied so that entry 0 belongs to this call.
    s.haut_parleur.clear();
    briques::JOUE(freq, 0);
    // The log holds 1193180 / divisor, so dividing again gives the divisor back; adding 0.5
    // absorbs the rounding error.
    return static_cast<std::uint32_t>(1193180.0 / s.haut_parleur.at(0).second + 0.5);
}

TEST(Notes, DiviseursDeLaMinuterie) {
    SIMULE s;
    // The divisor is truncated and keeps only its low 16 bits. For DO0, 1193180 / 16 gives 74573,
    // and 74573 - 65536 = 9037; for LA4, 2711.8 gives 2711.
    const std::pair<const char*, std::uint32_t> cas[] = {
        {"SIL", 39}, {"DO0", 9037}, {"DOd0", 4651}, {"RE0", 751}, {"LA4", 2711}};
    for (auto [nom, diviseur] : cas) EXPECT_EQ(Diviseur_programme(s, Frequence(nom)), diviseur) << nom;
}

// (instant, fréquence) en tops depuis le début, pour lire les relevés du haut-parleur.
std::vector<std::pair<long, int>> Releve(const SIMULE& s) {
    std::vector<std::pair<long, int>> r;
    std::int64_t t0 = s.haut_parleur.empty() ? 0 : s.haut_parleur[0].first;
    for (auto [t, f] : s.haut_parleur) r.emplace_back(std::lround((t - t0) * 18.2065 / 1e6), static_cast<int>(f + 0.5));
    return r;
}

TEST(Musique, ChaqueLigneSonneAttendPuisSeTait) {
    SIMULE s;
    DOSSIER_TEMPORAIRE d;
    // Dernière ligne sans fin de ligne ; lignes illisibles passées.
    d.Ecrit("MARSEILL.MUS", "LA4 NR\r\nXX4 NR\r\nLA4\r\nDO5 NRRR\r\n  SOL4\tCR  autre\nMI4 QC\nDO5 BL");
    briques::MUSIQUE("MARSEILL.MUS");
    using R = std::vector<std::pair<long, int>>;
    // The bad lines leave no trace. The ticks add up as NR 9, CR 4, QC 0 and BL 18, giving 9, 13,
    // 13 and 31; even the zero-length MI4 is switched on and off.
    EXPECT_EQ(Releve(s), (R{{0, 440}, {9, 0}, {9, 392}, {13, 0}, {13, 330}, {13, 0}, {13, 523}, {31, 0}}));
    EXPECT_EQ(s.sortie_standard, "");
}

TEST(Musique, LeNomSeCherchePartoutSansEgardALaCasse) {
    SIMULE s;
    DOSSIER_TEMPORAIRE d;
    d.Ecrit("marseill.mus", "SIL TC\n");
    briques::MUSIQUE("MARSEILL.MUS");
    EXPECT_EQ(s.haut_parleur.size(), 2u);
}

TEST(Musique, FichierVideOuAbsent) {
    SIMULE s;
    DOSSIER_TEMPORAIRE d;
    d.Ecrit("VIDE.MUS", "");
    briques::MUSIQUE("VIDE.MUS");
    EXPECT_TRUE(s.haut_parleur.empty());
    EXPECT_EQ(s.sortie_standard, "");
    briques::MUSIQUE("ABSENT.MUS");
    EXPECT_TRUE(s.haut_parleur.empty());
    EXPECT_EQ(s.sortie_standard, "Ouverture fichier .MUS impossible.\n");
}

TEST(Musique, LaMelodieLivreeSeJoueEnEntier) {
    SIMULE s;
    DOSSIER_TEMPORAIRE d;
    std::ifstream livree(MELODIE_LIVREE, std::ios::binary);
    d.Ecrit("MARSEILL.MUS", std::string(std::istreambuf_iterator<char>(livree), {}));
    briques::MUSIQUE("MARSEILL.MUS");
    auto r = Releve(s);
    ASSERT_GE(r.size(), 20u);
    // Al-lons en-fants : ré, ré, sol, sol, la, la.
    const int debut[] = {294, 294, 392, 392, 440, 440};
    // Each note leaves two entries, its sound then silence, so the pitches stand at even indices.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r[2 * i].second, debut[i]);
    EXPECT_EQ(r.back().second, 0);
    EXPECT_EQ(s.sortie_standard, "");
}

// Attentes qui passent la frontière du mot haut des tops, ou minuit.
TEST(Delai, UnTopDePlusAuChangementDeMotHautEtFinAMinuit) {
    // Un peu après le début du top n.
    auto Top = [](std::int64_t n) { return n * 65536 * 1000000 / 1193180 + 10000; };
    struct CAS {
        const char* nom;
        std::int64_t depart_us;  // depuis minuit
        float duree;
        long tops_attendus;
    };
    // Half a second is 9.1 ticks, hence 9. From tick 65534, 0.3 s would be 5, but crossing 65536
    // costs one more. Three ticks before midnight, the one-second wait stops at midnight instead
    // of lasting 18.
    const CAS cas[] = {
        {"ordinaire", Top(20000), 0.5f, 9},
        {"mot haut", Top(65534), 0.3f, 6},
        {"minuit", Top(pc::TOPS_PAR_JOUR - 3), 1.0f, 3},
    };
    for (const CAS& c : cas) {
        SIMULE s;
        s.Fixe_instant({2000, 1, 1, 6, c.depart_us});
        bool m;
        std::uint32_t avant = pc::Bios_lit_tops(m);
        briques::DELAI(c.duree);
        std::uint32_t apres = pc::Bios_lit_tops(m);
        long ecoules = static_cast<long>(apres) - static_cast<long>(avant);
        // The tick count restarts at 0 at midnight, so the difference turns negative; adding a
        // day's ticks gives the true 3.
        if (ecoules < 0) ecoules += pc::TOPS_PAR_JOUR;
        EXPECT_EQ(ecoules, c.tops_attendus) << c.nom;
    }
}

}  // namespace
