#include "pc/texte/console.h"

#include <gtest/gtest.h>

#include "pc/backends/simule/simule.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace {

using pc::simule::SIMULE;

TEST(Console, RetourALaLigneEnColonne80EtDefilementEnBas) {
    SIMULE s;
    pc::Va_xy(79, 25);
    pc::Fixe_attribut_texte(0x1E);
    pc::Ecrit_console("abc");
    // "a" et "b" remplissent la dernière ligne, qui remonte ; "c" ouvre la nouvelle.
    EXPECT_EQ(s.Ligne(24).substr(78), "ab");
    EXPECT_EQ(s.Ligne(25).substr(0, 1), "c");
    EXPECT_EQ(s.Attribut(1, 25), 0x1E);
    EXPECT_EQ(pc::Colonne_console(), 2);
    EXPECT_EQ(pc::Ligne_console(), 25);
}

TEST(Console, CaracteresDeControle) {
    SIMULE s;
    pc::Va_xy(5, 3);
    pc::Ecrit_console("ab\bX\rY\n\x07\x01");
    EXPECT_EQ(s.Ligne(3).substr(0, 6), "Y   aX");
    // LF descend sans revenir en colonne 1.
    EXPECT_EQ(s.Ligne(4).substr(0, 4), " ☺");
    EXPECT_EQ(s.sonneries, 1);
}

TEST(Console, DefilementDUnRectangle) {
    SIMULE s;
    for (int l = 1; l <= 4; ++l) {
        pc::Va_xy(1, l);
        pc::Ecrit_console(std::string(80, static_cast<char>('0' + l)));
    }
    pc::Fixe_attribut_texte(0x70);
    pc::Defile_bas(2, 1, 79, 3);
    EXPECT_EQ(s.Ligne(1), "1" + std::string(78, ' ') + "1");
    EXPECT_EQ(s.Ligne(2), "2" + std::string(78, '1') + "2");
    EXPECT_EQ(s.Ligne(3), "3" + std::string(78, '2') + "3");
    EXPECT_EQ(s.Ligne(4), std::string(80, '4'));
    EXPECT_EQ(s.Attribut(2, 1), 0x70);
    pc::Defile_haut(2, 1, 79, 3);
    EXPECT_EQ(s.Ligne(1), "1" + std::string(78, '1') + "1");
    EXPECT_EQ(s.Ligne(3), "3" + std::string(78, ' ') + "3");
}

// Un rectangle qui déborde de l'écran défile comme sa part dans l'écran : rien ne se lit
// ni ne s'écrit hors de la mémoire vidéo (les sanitaires le verraient).
TEST(Console, DefilementDUnRectangleQuiDebordeRameneALEcran) {
    struct CAS {
        int c1, l1, c2, l2;  // demandé
        int d1, k1, d2, k2;  // sa part dans l'écran
    };
    const CAS cas[] = {
        {0, 0, 79, 24, 1, 1, 79, 24},   {-5, 3, 90, 30, 1, 3, 80, 25},
        {70, 20, 200, 25, 70, 20, 80, 25}, {1, 1, 80, 25, 1, 1, 80, 25},
    };
    auto ecran_apres = [](void (*defile)(int, int, int, int), int c1, int l1, int c2, int l2) {
        SIMULE s;
        // En mémoire vidéo : écrire la dernière case par la console ferait défiler l'écran.
        for (int l = 1; l <= 25; ++l)
            for (int c = 0; c < 80; ++c)
                pc::Memoire_video()[((l - 1) * 80 + c) * 2] = static_cast<std::uint8_t>('A' + (l + c) % 26);
        pc::Fixe_attribut_texte(0x70);
        defile(c1, l1, c2, l2);
        return s.Texte_ecran();
    };
    for (auto defile : {&pc::Defile_haut, &pc::Defile_bas})
        for (const CAS& c : cas)
            EXPECT_EQ(ecran_apres(defile, c.c1, c.l1, c.c2, c.l2), ecran_apres(defile, c.d1, c.k1, c.d2, c.k2))
                << c.c1 << "," << c.l1 << "," << c.c2 << "," << c.l2;
    // Tout hors de l'écran, ou à l'envers : rien ne bouge.
    // La référence sans aucun défilement : un rectangle vide ne la fixe pas lui-même.
    const std::string intact = ecran_apres([](int, int, int, int) {}, 1, 1, 0, 0);
    for (auto defile : {&pc::Defile_haut, &pc::Defile_bas}) EXPECT_EQ(ecran_apres(defile, 1, 1, 0, 0), intact);
    for (auto defile : {&pc::Defile_haut, &pc::Defile_bas}) {
        EXPECT_EQ(ecran_apres(defile, 81, 1, 90, 25), intact);
        EXPECT_EQ(ecran_apres(defile, 1, 26, 80, 40), intact);
        EXPECT_EQ(ecran_apres(defile, 10, 10, 5, 5), intact);
    }
}

TEST(Console, ToucheEtendueEnDeuxLectures) {
    SIMULE s;
    s.Touche(pc::bios::Fonction(1));
    s.Tape("é");
    EXPECT_EQ(pc::Lit_caractere(), 0);
    EXPECT_TRUE(pc::Touche_frappee());
    EXPECT_EQ(pc::Lit_caractere(), 0x3B);
    EXPECT_EQ(pc::Lit_caractere(), 130);
}

TEST(Console, LectureDUneLigneAvecEchoEtRetourArriere) {
    SIMULE s;
    s.Tape("abx\bc");
    s.Touche(pc::bios::HAUT);  // ignorée
    s.Tape("\r");
    pc::Va_xy(1, 10);
    EXPECT_EQ(pc::Lit_ligne(), "abc");
    EXPECT_EQ(s.Ligne(10).substr(0, 4), "abc ");
    EXPECT_EQ(pc::Ligne_console(), 11);
}

TEST(Console, AttenteEnTempsVirtuelEtFinDuScript) {
    SIMULE s;
    pc::Attend_ms(500);
    EXPECT_EQ(s.temps_us, 500000);
    EXPECT_EQ(pc::simule::Execute(s, [] { pc::Lit_caractere(); }), -1);
}

// Réveillée par la touche, pas au bout du délai ; la touche reste à lire.
TEST(Console, AttenteDUneToucheFinitALaToucheOuAuDelai) {
    struct CAS {
        std::int64_t touche_us;  // < 0 : aucune
        bool frappee;
        std::int64_t temps_us;   // à la fin de l'attente
    };
    for (const CAS& c : {CAS{333000, true, 333000}, CAS{-1, false, 2000000}, CAS{2500000, false, 2000000}}) {
        SIMULE s;
        if (c.touche_us >= 0) s.Touche_a(c.touche_us, pc::bios::Caractere('x'));
        EXPECT_EQ(pc::Attend_touche_ms(2000), c.frappee) << c.touche_us;
        EXPECT_EQ(s.temps_us, c.temps_us) << c.touche_us;
        EXPECT_EQ(pc::Touche_frappee(), c.frappee) << c.touche_us;
    }
    SIMULE s;
    s.Touche_a(0, pc::bios::Caractere('y'));
    pc::Attend_ms(10);
    EXPECT_TRUE(pc::Attend_touche_ms(2000));  // déjà là : sans attendre
    EXPECT_EQ(s.temps_us, 10000);
    EXPECT_EQ(pc::Lit_caractere(), 'y');
}

}  // namespace

namespace {

TEST(Console, SortieStandardVisibleALEcranEnModeTexte) {
    pc::simule::SIMULE s;
    pc::Va_xy(1, 3);
    pc::Ecrit_sortie_standard("Erreur\nSuite\n");
    EXPECT_EQ(s.Ligne(3).substr(0, 6), "Erreur");
    EXPECT_EQ(s.Ligne(4).substr(0, 5), "Suite");
    EXPECT_EQ(s.sortie_standard, "Erreur\nSuite\n");
    // En mode graphique, l'écran texte n'est pas touché.
    pc::Ecran().mode_graphique = true;
    pc::Ecrit_sortie_standard("Autre\n");
    EXPECT_EQ(s.Ligne(5).substr(0, 5), "     ");
    EXPECT_EQ(s.sortie_standard, "Erreur\nSuite\nAutre\n");
}

}  // namespace
