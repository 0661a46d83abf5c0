#include "pc/temps/ports.h"

#include <gtest/gtest.h>

#include "pc/backends/simule/simule.h"

namespace {

using pc::simule::SIMULE;

void Programme_compteur_2(std::uint16_t diviseur) {
    pc::Ecrit_port(0x43, 0xB6);
    pc::Ecrit_port(0x42, diviseur & 0xFF);
    pc::Ecrit_port(0x42, diviseur >> 8);
}

TEST(Ports, LeHautParleurNeSonneQuAvecLesDeuxBitsDeLaPorte) {
    SIMULE s;
    Programme_compteur_2(2711);
    EXPECT_TRUE(s.haut_parleur.empty());  // porte fermée : rien ne sonne encore
    pc::Ecrit_port(0x61, 0x01);
    EXPECT_TRUE(s.haut_parleur.empty());
    pc::Ecrit_port(0x61, pc::Lit_port(0x61) | 0x03);
    ASSERT_EQ(s.haut_parleur.size(), 1u);
    EXPECT_NEAR(s.haut_parleur[0].second, 1193180.0 / 2711, 1e-9);
    EXPECT_EQ(pc::Lit_port(0x61), 0x03);
    pc::Ecrit_port(0x61, pc::Lit_port(0x61) & 0xFC);
    ASSERT_EQ(s.haut_parleur.size(), 2u);
    EXPECT_EQ(s.haut_parleur[1].second, 0);
}

TEST(Ports, NouveauDiviseurPendantQueLeSonJoue) {
    SIMULE s;
    Programme_compteur_2(1000);
    pc::Ecrit_port(0x61, 0x03);
    // L'octet bas seul ne change rien : le compteur attend l'octet haut.
    pc::Ecrit_port(0x43, 0xB6);
    pc::Ecrit_port(0x42, 0x00);
    EXPECT_EQ(s.haut_parleur.size(), 1u);
    pc::Ecrit_port(0x42, 0x00);  // 0 compte pour 65536
    ASSERT_EQ(s.haut_parleur.size(), 2u);
    EXPECT_NEAR(s.haut_parleur[1].second, 1193180.0 / 65536, 1e-9);
    // Une commande pour un autre compteur ne touche pas au haut-parleur.
    pc::Ecrit_port(0x43, 0x36);
    pc::Ecrit_port(0x42, 39);
    pc::Ecrit_port(0x42, 0);
    EXPECT_NEAR(s.haut_parleur.back().second, 1193180.0 / 39, 1e-9);
}

}  // namespace
