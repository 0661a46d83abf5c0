#include "pc/programme/fin_demandee.h"

#include <gtest/gtest.h>

#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/programme/fermeture.h"
#include "pc/programme/programme.h"

namespace {

using pc::simule::SIMULE;

int appels = 0;

TEST(FinDemandee, LeGestionnaireDuProgrammeFinitASaFacon) {
    SIMULE s;
    appels = 0;
    pc::Installe_gestionnaire_fin([] {
        ++appels;
        pc::Termine(0);
    });
    s.Touche(0x1C0D);
    s.Demande_fin();
    s.Touche(0x011B);
    int touches = 0;
    int statut = pc::simule::Execute(s, [&] {
        for (;;) {
            pc::Bios_lit_clavier();
            ++touches;
        }
    });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(touches, 1);  // la touche d'après n'a jamais été lue
}

TEST(FinDemandee, SansGestionnaireLePiloteFinitLuiMeme) {
    SIMULE s;
    appels = 0;
    // Un gestionnaire qui ne prend pas la fin en main rend la main au pilote.
    pc::Installe_gestionnaire_fin([] { ++appels; });
    s.Demande_fin();
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Bios_lit_clavier(); }), SIMULE::STATUT_FIN_IMPOSEE);
    EXPECT_EQ(appels, 1);
    // Il ne sert qu'une fois, et un nouveau pilote simulé repart sans gestionnaire.
    SIMULE t;
    t.Demande_fin();
    EXPECT_EQ(pc::simule::Execute(t, [] { pc::Bios_lit_clavier(); }), SIMULE::STATUT_FIN_IMPOSEE);
    EXPECT_EQ(appels, 1);
}

TEST(FinDemandee, FermerLaFenetrePasseParLeGestionnaire) {
    SIMULE s;
    appels = 0;
    pc::Fermeture_par_statut(7);
    pc::Installe_gestionnaire_fin([] {
        ++appels;
        pc::Termine(0);
    });
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Demande_fermeture(); }), 0);
    EXPECT_EQ(appels, 1);
    // Sans gestionnaire, la fermeture reprend son cours.
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Demande_fermeture(); }), 7);
    pc::Fermeture_par_statut(0);
}

}  // namespace
