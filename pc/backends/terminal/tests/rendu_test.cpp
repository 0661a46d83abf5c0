/*
 * Compares the renderer's output with the terminal sequences expected after a change of cells,
 * colours or cursor, and checks that an unchanged screen sends nothing. The fixture keeps one page
 * and one renderer; a test edits the page, calls Dessine and examines the returned string. The
 * renderer remembers what it has sent, so each result depends on the calls before it, beginning
 * with the full screen sent in SetUp. The test without colours stands apart and makes a new page
 * and renderer for each attribute.
 */
#include "pc/backends/terminal/rendu.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Takes the column before the line and writes to page 0: the character byte, then its
    // attribute.
    void Ecrit(int colonne, int ligne, std::uint8_t c, std::uint8_t attribut) {
        ecran.memoire[(ligne * COLONNES + colonne) * 2] = c;
        ecran.memoire[(ligne * COLONNES + colonne) * 2 + 1] = attribut;
    }

    // Members are built in this order, so capacites exists before rendu is given it. SetUp fills
    // it afterwards, ahead of the first Dessine.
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
    // 0xC6 splits into bit 7 (blink, 5), background 4 (170;0;0) and foreground 6 (170;85;0).
    Ecrit(0, 1, 'c', 0xC6);  // marron sur rouge, clignotant
    std::string sortie;
    direct.Dessine(ecran, sortie);
    EXPECT_NE(sortie.find("\x1b[5;38;2;170;85;0;48;2;170;0;0mc"), std::string::npos) << sortie;
}

// Les paramètres SGR de couleur (30..49, 90..107) des séquences CSI ... m de s.
std::string Parametres_de_couleur(const std::string& s) {
    std::string trouves;
    for (std::size_t i = s.find("\x1b["); i != std::string::npos; i = s.find("\x1b[", i + 1)) {
        std::size_t fin = s.find_first_not_of("0123456789;", i + 2);
        if (fin == std::string::npos || s[fin] != 'm') continue;
        std::string p = s.substr(i + 2, fin - i - 2);
        // The bound includes p.size() so that an empty parameter is read as 0, as in ESC[m. Direct
        // colours are caught too, since 38 and 48 fall in the range.
        for (std::size_t debut = 0; debut <= p.size();) {
            std::size_t point = std::min(p.find(';', debut), p.size());
            const int n = point > debut ? std::stoi(p.substr(debut, point - debut)) : 0;
            if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) trouves += std::to_string(n) + " ";
            debut = point + 1;
        }
    }
    return trouves;
}

// Sans couleurs (NO_COLOR, ou une entrée terminfo qui n'en a pas) : aucune séquence de
// couleur, seulement les attributs de terminfo, comme l'écran monochrome du PC les montrait.
TEST(RENDU_SANS_COULEURS, LesAttributsDeTerminfoAuLieuDesCouleurs) {
    struct CAS {
        std::uint8_t attribut;
        bool inverse, gras, souligne;
        const char* quoi;
    } const CAS_ATTRIBUTS[] = {
        {0x07, false, false, false, "gris sur noir : le texte ordinaire"},
        {0x70, true, false, false, "noir sur gris : la ligne courante, en inverse"},
        {0x30, true, false, false, "noir sur cyan : une barre, en inverse"},
        {0x1E, false, true, false, "jaune sur bleu : clair sur foncé, en gras sans inverse"},
        {0x0F, false, true, false, "blanc clair : en gras"},
        {0x01, false, false, true, "bleu sur noir : souligné, comme sur l'écran monochrome"},
    };
    const std::pair<const char*, const char*> TERMINAUX[] = {
        {"vt100", nullptr}, {"xterm-mono", nullptr}, {"xterm-256color", "1"}};
    for (auto [term, sans_couleur] : TERMINAUX) {
        setenv("TERM", term, 1);
        if (sans_couleur) setenv("NO_COLOR", sans_couleur, 1);
        CAPACITES k;
        std::string raison;
        ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
        // Removed once the capabilities are loaded, so that the tests that follow still get
        // colours.
        unsetenv("NO_COLOR");
        EXPECT_EQ(k.couleurs, 0) << term;
        for (const CAS& c : CAS_ATTRIBUTS) {
            ECRAN_TEXTE e;
            for (std::size_t i = 0; i < e.memoire.size(); i += 2) e.memoire[i] = 'x', e.memoire[i + 1] = c.attribut;
            RENDU rendu(k, true);  // même COLORTERM=truecolor ne donne pas de couleurs
            std::string sortie;
            rendu.Dessine(e, sortie);
            const std::string quoi = std::string(term) + " : " + c.quoi;
            EXPECT_EQ(Parametres_de_couleur(sortie), "") << quoi;
            // An empty capability counts as absent; without that test, find would match it at
            // position 0.
            auto a = [&](const std::string& attribut) { return !attribut.empty() && sortie.find(attribut) != std::string::npos; };
            EXPECT_EQ(a(k.inverse), c.inverse) << quoi;
            EXPECT_EQ(a(k.gras), c.gras) << quoi;
            EXPECT_EQ(a(k.souligne_texte), c.souligne && !k.souligne_texte.empty()) << quoi;
            EXPECT_EQ(std::count(sortie.begin(), sortie.end(), 'x'), CASES) << quoi;
        }
    }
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
    // The colours must come before the clear in the expected output, since the erased cells take
    // the background current at that moment.
    rendu.Invalide();
    // Le fond noir des cases vides vient de l'effacement (bce) ; seul « a » s'écrit.
    EXPECT_EQ(Dessine(), capacites.attributs_normaux + "\x1b[37;40m" + capacites.efface + "\x1b[4;4Ha" +
                             capacites.cache_curseur);
}

}  // namespace
}  // namespace pc::terminal
