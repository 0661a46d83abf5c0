#include "pc/programme/programme.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"

namespace {

// Comme un vrai pilote : rend l'appareil (ici rien) puis sort par exit.
class PILOTE_QUI_SORT : public pc::simule::SIMULE {
public:
    [[noreturn]] void Termine(int statut) override { std::exit(statut); }
};

TEST(Programme, LeRapportDErreurSEcritApresLeRenduEtLeCodeEstLeStatut) {
    EXPECT_EXIT(
        {
            PILOTE_QUI_SORT pilote;
            pc::Termine_sur_erreur(101, pc::Cp437("Erreur 101 (écriture incomplète) sur le fichier ABC.$1"));
        },
        ::testing::ExitedWithCode(101), "Erreur 101 \\(écriture incomplète\\) sur le fichier ABC\\.\\$1");
}

TEST(Programme, LePiloteSimuleGardeLeRapport) {
    pc::simule::SIMULE s;
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Termine_sur_erreur(2, "Erreur 2"); }), 2);
    EXPECT_EQ(s.rapport_de_fin, "Erreur 2");
    EXPECT_EQ(pc::Prend_rapport_de_fin(), "");  // rien ne reste pour la sortie du processus
}

}  // namespace
