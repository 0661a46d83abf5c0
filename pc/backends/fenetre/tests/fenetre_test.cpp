// Ce qui, du pilote fenêtre, se vérifie sans affichage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fcntl.h>

#include "pc/backends/fenetre/affichage_annonce.h"
#include "pc/backends/fenetre/compose.h"
#include "pc/backends/fenetre/fenetre.h"
#include "pc/backends/fenetre/reveil.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/programme/fermeture.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace pc::fenetre {
namespace {

// Retire de l'environnement tout ce qui annonce un affichage, le temps d'un essai.
struct SANS_AFFICHAGE : ::testing::Test {
    // Holds only the variables that were set, so one that was absent stays absent after TearDown.
    std::vector<std::pair<std::string, std::string>> gardees;
    void SetUp() override {
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // returned by getenv.
            if (const char* v = std::getenv(nom)) gardees.emplace_back(nom, v);
            unsetenv(nom);
        }
    }
    void TearDown() override {
        for (const auto& [nom, valeur] : gardees) setenv(nom.c_str(), valeur.c_str(), 1);
    }
};

// Lack of a display is not a creation failure: Cree still returns an object, Graphique_possible
// says no, and Ouvre_graphique leaves the window closed.
TEST_F(SANS_AFFICHAGE, LeGraphiqueNePeutPasDemarrer) {
    std::string erreur;
    std::unique_ptr<FENETRE> f = FENETRE::Cree("essai", false, erreur);
    ASSERT_TRUE(f);
    EXPECT_FALSE(Affichage_annonce());
    EXPECT_FALSE(f->Graphique_possible());
    f->Ouvre_graphique();
    EXPECT_FALSE(f->Ouverte());
}

// Fenêtre fermée, le pilote composé laisse tout au pilote texte.
TEST_F(SANS_AFFICHAGE, LeComposeSansFenetreLaisseLeTexteEtLesTouchesAuTerminal) {
    // Declared before c, hence destroyed after the composite built on it.
    simule::SIMULE texte;
    std::string erreur;
    COMPOSE c(texte, FENETRE::Cree("essai", false, erreur));
    Installe_backend(&c);
    texte.Touche(bios::ECHAP);
    // The key put into texte is read back through the installed composite. Execute returns the
    // program's status: 0 when the lambda simply returns, 4 below through Termine.
    EXPECT_EQ(simule::Execute(texte, [] { EXPECT_EQ(Bios_lit_clavier(), bios::ECHAP); }), 0);
    EXPECT_GT(texte.presentations, 0);
    EXPECT_FALSE(c.Graphique_possible());
    EXPECT_EQ(simule::Execute(texte, [] { Termine(4); }), 4);
}

std::set<int> Descripteurs_ouverts() {
    std::set<int> fd;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) fd.insert(std::stoi(e.path().filename()));
    // Must come after the loop: the iterator's own descriptor is listed too, and is closed only
    // when the loop ends, so F_GETFD then fails on it.
    std::erase_if(fd, [](int d) { return fcntl(d, F_GETFD) < 0; });  // celui de l'énumération
    return fd;
}

// Un programme lancé par un autre (aide, son du bureau) n'hérite pas des tubes du réveil.
TEST(Reveil, SesDescripteursSeFermentALExecution) {
    // Taken before REVEIL exists, so that only the descriptors it opens are examined, not those
    // inherited from the test runner.
    const std::set<int> avant = Descripteurs_ouverts();
    REVEIL r({});
    int nouveaux = 0;
    for (int fd : Descripteurs_ouverts()) {
        if (avant.count(fd)) continue;
        int drapeaux = fcntl(fd, F_GETFD);
        ++nouveaux;
        EXPECT_TRUE(drapeaux & FD_CLOEXEC) << "descripteur " << fd;
    }
    EXPECT_GE(nouveaux, 2);  // au moins le tube
}

// The first request queues both keys in the order given; Mot puts the scan code in the high byte,
// hence 0x316E for 0x31 and 'n' (0x6E). The second request ends the program with status 7 and does
// not return, so ADD_FAILURE is not reached.
TEST(Fermeture, DeposeLesTouchesDeSortiePuisTermineALaSecondeDemande) {
    simule::SIMULE s;
    Fermeture_par_touches({bios::ECHAP, bios::Mot(0x31, 'n')}, 7);
    EXPECT_EQ(simule::Execute(s, [] {
        Demande_fermeture();
        EXPECT_EQ(Bios_lit_clavier(), bios::ECHAP);
        EXPECT_EQ(Bios_lit_clavier(), 0x316E);
        Demande_fermeture();
        ADD_FAILURE() << "la seconde demande aurait dû terminer";
    }), 7);
}

TEST(Fermeture, SansTouchesTermineAussitotAvecLeStatut) {
    simule::SIMULE s;
    Fermeture_par_statut(3);
    EXPECT_EQ(simule::Execute(s, [] { Demande_fermeture(); }), 3);
    // The status is set by a free function and is not tied to s, so it is put back to 0 for the
    // tests that follow.
    Fermeture_par_statut(0);
}

}  // namespace
}  // namespace pc::fenetre
