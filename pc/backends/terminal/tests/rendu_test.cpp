#include "pc/backends/terminal/rendu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pc/backends/terminal/terminfo.h"

namespace pc::terminal {
namespace {

// Un écran initialisé et un rendu xterm-256color dont le premier écran est déjà parti.
class RENDU_XTERM : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TERM", "xterm-256color", 1);
        std::string raison;
        ASSERT_TRUE(Charge_terminfo(2, capacites, raison)) << raison;
        for (std::size_t i = 0; i < ecran.memoire.size(); i += 2) {
            ecran.memoire[i] = ' ';
            ecran.memoire[i + 1] = 7;
        }
        Dessine();
    }
    std::string Dessine() {
        std::string sortie;
        rendu.Dessine(ecran, sortie);
        return sortie;
    }
    void Ecrit(int colonne, int ligne, std::uint8_t c, std::uint8_t attribut) {
        ecran.memoire[(ligne * COLONNES + colonne) * 2] = c;
        ecran.memoire[(ligne * COLONNES + colonne) * 2 + 1] = attribut;
    }

    CAPACITES capacites;
    ECRAN_TEXTE ecran;
    RENDU rendu{capacites, false};
};

TEST_F(RENDU_XTERM, RienDeChangeRienEnvoye) { EXPECT_EQ(Dessine(), ""); }

TEST_F(RENDU_XTERM, SeuleLaCaseChangeeEstEnvoyeeAvecSesCouleursAnsi) {
    Ecrit(40, 12, 0xC9, 0x1E);  // ╔ jaune sur bleu
    EXPECT_EQ(Dessine(), "\x1b[13;41H" "\x1b[93;44m" "╔" "\x1b[H");
    Ecrit(41, 12, 'x', 0x1E);  // mêmes couleurs : aucune couleur à renvoyer
    EXPECT_EQ(Dessine(), "\x1b[13;42H" "x" "\x1b[H");
}

TEST_F(RENDU_XTERM, ClignotementEtCouleursDirectes) {
    RENDU direct{capacites, true};
    std::string tout;
    direct.Dessine(ecran, tout);
    Ecrit(0, 1, 'c', 0xC6);  // marron sur rouge, clignotant
    std::string sortie;
    direct.Dessine(ecran, sortie);
    EXPECT_NE(sortie.find("\x1b[5;38;2;170;85;0;48;2;170;0;0mc"), std::string::npos) << sortie;
}

TEST_F(RENDU_XTERM, CurseurCacheMontreEtForme) {
    ecran.debut_curseur = ecran.fin_curseur = 15;  // caché
    EXPECT_EQ(Dessine(), capacites.cache_curseur);
    EXPECT_EQ(Dessine(), "");
    ecran.debut_curseur = 0;
    ecran.fin_curseur = 7;  // grand : bloc
    ecran.curseur[0] = {10, 5};
    EXPECT_EQ(Dessine(), capacites.bloc + "\x1b[6;11H" + capacites.montre_curseur);
    ecran.debut_curseur = 6;  // petit : soulignement
    EXPECT_EQ(Dessine(), capacites.souligne);
}

TEST_F(RENDU_XTERM, InvalideRedessineToutSurUnFondEfface) {
    ecran.debut_curseur = ecran.fin_curseur = 15;  // sa forme aurait une espace
    Ecrit(3, 3, 'a', 0x07);
    rendu.Invalide();
    // Le fond noir des cases vides vient de l'effacement (bce) ; seul « a » s'écrit.
    EXPECT_EQ(Dessine(), capacites.attributs_normaux + "\x1b[37;40m" + capacites.efface + "\x1b[4;4Ha" +
                             capacites.cache_curseur);
}

}  // namespace
}  // namespace pc::terminal
