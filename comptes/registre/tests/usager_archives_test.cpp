// Un nom d'usager de deux chiffres nommerait aussi les archives d'une année.
#include <gtest/gtest.h>

#include "comptes/tests/session.h"

namespace {

using namespace essais;

// Nouveau, il est refusé avant que rien ne s'écrive ; déjà là, il s'ouvre.
TEST(UsagerDeDeuxChiffres, NouveauIlEstRefuseExistantIlSOuvre) {
    SESSION s;
    s.Entre("93");
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_NE(s.Ligne(25).find("Nom réservé aux archives"), std::string::npos) << s.Ligne(25);
    s.Touche(bios::ECHAP);  // Échap : quitter, rien d'écrit
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_FALSE(s.Existe("93.bib"));
    EXPECT_FALSE(s.Existe("93.$1"));

    SESSION t;
    t.Usager_existant("93", {"Courant"});
    t.Compte_existant("93.$1", {Op("01/01/98", 10, "Report")});
    t.Entre("93");
    t.Touche(F(10));
    EXPECT_EQ(t.Lance(), 0);
    EXPECT_TRUE(t.Existe("93.$1s"));
}

}  // namespace
