#include "pc/programme/fin_demandee.h"

#include <gtest/gtest.h>

#include <vector>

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
    pc::Installe_gestionnaire_fin([](bool) -> pc::SUITE_FIN {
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
    pc::Installe_gestionnaire_fin([](bool) {
        ++appels;
        return pc::SUITE_FIN::FINIR;
    });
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
    pc::Installe_gestionnaire_fin([](bool) -> pc::SUITE_FIN {
        ++appels;
        pc::Termine(0);
    });
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Demande_fermeture(); }), 0);
    EXPECT_EQ(appels, 1);
    // Sans gestionnaire, la fermeture reprend son cours.
    pc::Installe_gestionnaire_fin(nullptr);
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Demande_fermeture(); }), 7);
    pc::Fermeture_par_statut(0);
}

// Un programme qui ne peut rien ranger refuse de finir tant qu'il n'a pas été appelé
// `refus` fois ; il note à chaque appel qui voyait l'écran et l'heure virtuelle.
struct APPEL {
    bool temoin;
    std::int64_t temps_us;
};
std::vector<APPEL> journal;
int refus = 0;

pc::SUITE_FIN Refuse_puis_finit(bool temoin) {
    journal.push_back({temoin, pc::Backend().Temps_us()});
    if (static_cast<int>(journal.size()) <= refus) return pc::SUITE_FIN::RESTER;
    pc::Termine(0);
}

int Touches_lues(SIMULE& s) {
    int touches = 0;
    const int statut = pc::simule::Execute(s, [&] {
        for (;;) {
            pc::Bios_lit_clavier();
            ++touches;
        }
    });
    EXPECT_EQ(statut, 0);
    return touches;
}

TEST(FinDemandee, DevantLEcranUnRefusRendLaMainEtLaFinSuivanteRedemande) {
    SIMULE s;
    journal.clear();
    refus = 1;
    pc::Installe_gestionnaire_fin(Refuse_puis_finit);
    s.Demande_fin();
    s.Touche(0x1C0D);
    s.Demande_fin();
    s.Touche(0x011B);
    EXPECT_EQ(Touches_lues(s), 1);  // le programme a continué jusqu'à la fin suivante
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].temoin && journal[1].temoin);
}

TEST(FinDemandee, SansPersonneLeRefusEstRedemandeEnDormant) {
    SIMULE s;
    journal.clear();
    refus = 3;
    pc::Installe_gestionnaire_fin(Refuse_puis_finit);
    s.Demande_fin(false);
    s.Touche(0x1C0D);
    EXPECT_EQ(Touches_lues(s), 0);  // rien n'est lu : personne n'est là pour taper
    ASSERT_EQ(journal.size(), 4u);
    for (std::size_t i = 0; i < journal.size(); ++i) {
        EXPECT_FALSE(journal[i].temoin);
        // Chaque nouvel essai vient après un sommeil, jamais aussitôt.
        if (i > 0) {
            EXPECT_GT(journal[i].temps_us, journal[i - 1].temps_us) << "essai " << i;
        }
    }
}

TEST(FinDemandee, FermerLaFenetreQuandLeProgrammeRefuseLaLaisseOuverte) {
    SIMULE s;
    journal.clear();
    refus = 1;
    pc::Fermeture_par_statut(7);
    pc::Installe_gestionnaire_fin(Refuse_puis_finit);
    int fermetures = 0;
    EXPECT_EQ(pc::simule::Execute(s, [&] {
                  for (;;) {
                      pc::Demande_fermeture();
                      ++fermetures;
                  }
              }),
              0);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(journal.size(), 2u);
    pc::Fermeture_par_statut(0);
}

}  // namespace
