// Programmes de l'hôte lancés sans interpréteur : les arguments arrivent tels quels.
#include <gtest/gtest.h>

#include "pc/programme/processus.h"

namespace {

TEST(Processus, LesArgumentsPassentTelsQuelsEtLeStatutRevient) {
    std::string sortie;
    // Ce qu'un interpréteur de commandes aurait exécuté ou découpé reste du texte.
    EXPECT_EQ(pc::Lance_programme({"printf", "%s|", "a b", "$(touch x);rm -rf /tmp/y", "`id`"}, sortie), 0);
    EXPECT_EQ(sortie, "a b|$(touch x);rm -rf /tmp/y|`id`|");
    EXPECT_EQ(pc::Lance_programme({"false"}, sortie), 1);
    // La sortie d'erreur est recueillie aussi : rien ne va brouiller le terminal.
    EXPECT_NE(pc::Lance_programme({"ls", "/nexiste/pas"}, sortie), 0);
    EXPECT_NE(sortie.find("/nexiste/pas"), std::string::npos);
    EXPECT_EQ(pc::Lance_programme({"programme-qui-n-existe-pas"}, sortie), -1);
    EXPECT_EQ(pc::Lance_programme({}, sortie), -1);
}

TEST(Processus, LEntreeEstVideEtUnLanceurInstalleRemplaceCeluiDeLHote) {
    std::string sortie;
    EXPECT_EQ(pc::Lance_programme({"cat"}, sortie), 0);  // ne lit pas le clavier du programme
    EXPECT_EQ(sortie, "");
    struct FAUX : pc::LANCEUR {
        int Lance(const std::vector<std::string>& a, std::string& s) override {
            s = a[0];
            return 7;
        }
    } faux;
    pc::Installe_lanceur(&faux);
    EXPECT_EQ(pc::Lance_programme({"lp"}, sortie), 7);
    pc::Installe_lanceur(nullptr);
    EXPECT_EQ(pc::Lance_programme({"true"}, sortie), 0);
}

}  // namespace
