#include "pc/backends/fenetre/police_psf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace pc::fenetre {
namespace {

// Une police de 2 lignes dont le glyphe g a pour lignes (g, 0xFF - g).
std::vector<std::uint8_t> Glyphes(int nombre) {
    std::vector<std::uint8_t> d;
    for (int g = 0; g < nombre; ++g) d.insert(d.end(), {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(0xFF - g)});
    return d;
}

void Mot16(std::vector<std::uint8_t>& d, unsigned v) { d.insert(d.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); }
void Mot32(std::vector<std::uint8_t>& d, unsigned v) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// PSF1 de 256 glyphes ; table : le glyphe 0 porte █ (0xDB en page 437), suivi d'une
// suite combinée qui ne doit rien placer ; le glyphe 1 porte 'A' puis ▶ (variante de 0x10).
std::vector<std::uint8_t> Psf1(bool table) {
    std::vector<std::uint8_t> d = {0x36, 0x04, static_cast<std::uint8_t>(table ? 0x02 : 0x00), 2};
    std::vector<std::uint8_t> g = Glyphes(256);
    d.insert(d.end(), g.begin(), g.end());
    if (!table) return d;
    Mot16(d, 0x2588), Mot16(d, 0xFFFE), Mot16(d, 'x'), Mot16(d, 0x0301), Mot16(d, 0xFFFF);
    Mot16(d, 'A'), Mot16(d, 0x25B6), Mot16(d, 0xFFFF);
    for (int i = 2; i < 256; ++i) Mot16(d, 0xFFFF);
    return d;
}

std::vector<std::uint8_t> Psf2() {
    std::vector<std::uint8_t> d = {0x72, 0xB5, 0x4A, 0x86};
    Mot32(d, 0), Mot32(d, 32), Mot32(d, 1), Mot32(d, 3), Mot32(d, 2), Mot32(d, 2), Mot32(d, 8);
    std::vector<std::uint8_t> g = Glyphes(3);
    d.insert(d.end(), g.begin(), g.end());
    // glyphe 0 : « é » ; glyphe 1 : une suite seulement ; glyphe 2 : « ░ ».
    d.insert(d.end(), {0xC3, 0xA9, 0xFF, 0xFE, 'e', 0xCC, 0x81, 0xFF, 0xE2, 0x96, 0x91, 0xFF});
    return d;
}

TEST(Police, Psf1SansTableGardeLOrdreDesGlyphes) {
    std::optional<POLICE> p = Lit_psf(Psf1(false));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hauteur, 2);
    EXPECT_EQ(p->Glyphe(0x41)[0], 0x41);
    EXPECT_EQ(p->Glyphe(0xDB)[1], 0xFF - 0xDB);
}

TEST(Police, Psf1AvecTableRangeChaqueGlyphePourSonCaractere) {
    std::optional<POLICE> p = Lit_psf(Psf1(true));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->present[0xDB]);
    EXPECT_EQ(p->Glyphe(0xDB)[0], 0);       // le glyphe 0 du fichier
    EXPECT_EQ(p->Glyphe('A')[0], 1);
    EXPECT_EQ(p->Glyphe(0x10)[1], 0xFE);    // variante Unicode admise
    EXPECT_FALSE(p->present['x']);          // 'x' n'était que dans une suite
    EXPECT_EQ(p->Glyphe('x')[0], 0);
}

TEST(Police, Psf2LitSaTableUtf8) {
    std::optional<POLICE> p = Lit_psf(Psf2());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Glyphe(0x82)[0], 0);  // é
    EXPECT_EQ(p->Glyphe(0xB0)[0], 2);  // ░
    EXPECT_FALSE(p->present['e']);
}

TEST(Police, RefuseCeQuiNEstPasUnePolicePsf) {
    std::vector<std::uint8_t> tronquee = Psf1(false);
    tronquee.resize(100);
    std::vector<std::uint8_t> large = Psf2();
    large[28] = 9;  // 9 points de large
    for (const auto& contenu : {std::vector<std::uint8_t>{'P', 'K', 3, 4}, tronquee, large, std::vector<std::uint8_t>{}})
        EXPECT_FALSE(Lit_psf(contenu));
}

TEST(Police, CompleteLesAbsentsParUneAutrePoliceCoupee) {
    POLICE p = *Lit_psf(Psf2());
    POLICE secours;
    secours.hauteur = 3;
    secours.lignes.assign(256 * 3, 0x11);
    secours.present.fill(true);
    Complete_police(p, secours);
    EXPECT_EQ(p.Glyphe('e')[0], 0x11);
    EXPECT_EQ(p.Glyphe('e')[1], 0x11);
    EXPECT_EQ(p.Glyphe(0x82)[1], 0xFF);  // déjà là : gardé
    EXPECT_EQ(p.lignes.size(), 256u * 2);
}

TEST(Police, ChargeUnFichierCompresseOuNon) {
    auto dossier = std::filesystem::temp_directory_path() / ("police_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    std::vector<std::uint8_t> d = Psf2();
    std::ofstream(dossier / "brute.psf", std::ios::binary).write(reinterpret_cast<const char*>(d.data()), d.size());
    EXPECT_TRUE(Charge_police((dossier / "brute.psf").string()));
    EXPECT_FALSE(Charge_police((dossier / "absente.psf.gz").string()));
    std::filesystem::remove_all(dossier);
}

// Les polices du programme : toute la page 437, dessinée comme il faut.
TEST(Police, LesPolicesDeLaConsoleSontCompletesEnPage437) {
    for (int hauteur : {16, 8}) {
        std::string erreur;
        std::optional<POLICE> p = Police_console(hauteur, erreur);
        ASSERT_TRUE(p) << erreur;
        EXPECT_EQ(p->hauteur, hauteur);
        for (int c = 1; c < 255; ++c) EXPECT_TRUE(p->present[c]) << hauteur << " " << c;
        for (int y = 0; y < hauteur; ++y) {
            EXPECT_EQ(p->Glyphe(0xDB)[y], 0xFF);  // █
            EXPECT_EQ(p->Glyphe(0xDD)[y], 0xF0);  // ▌
        }
        // ▄ : la police VGA donne une ligne de plus à la moitié basse.
        EXPECT_EQ(p->Glyphe(0xDC)[0], 0x00);
        EXPECT_EQ(p->Glyphe(0xDC)[hauteur / 2 - 2], 0x00);
        EXPECT_EQ(p->Glyphe(0xDC)[hauteur / 2], 0xFF);
        EXPECT_EQ(p->Glyphe(0xDC)[hauteur - 1], 0xFF);
    }
}

// Une police à soi dans PC_POLICES passe avant celle du programme, qui comble ce qui lui
// manque ; une police d'une autre hauteur que la case est refusée.
TEST(Police, CelleDePcPolicesPasseAvantCelleDuProgramme) {
    auto dossier = std::filesystem::temp_directory_path() / ("polices_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    auto ecrit = [&](int hauteur) {
        // Un seul glyphe, « A », toutes ses lignes à 0xAA.
        std::vector<std::uint8_t> d = {0x36, 0x04, 0x02, static_cast<std::uint8_t>(hauteur)};
        for (int g = 0; g < 256; ++g) d.insert(d.end(), hauteur, g == 0 ? 0xAA : 0);
        Mot16(d, 'A'), Mot16(d, 0xFFFF);
        for (int g = 1; g < 256; ++g) Mot16(d, 0xFFFF);
        std::ofstream(dossier / "default8x16.psf.gz", std::ios::binary).write(reinterpret_cast<const char*>(d.data()), d.size());
    };
    setenv("PC_POLICES", dossier.c_str(), 1);
    ecrit(16);
    std::string erreur;
    std::optional<POLICE> p = Police_console(16, erreur);
    ASSERT_TRUE(p) << erreur;
    const POLICE du_programme = Police_du_programme(16);
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(p->Glyphe('A')[l], 0xAA);
        EXPECT_EQ(p->Glyphe('B')[l], du_programme.Glyphe('B')[l]);
    }
    ecrit(14);
    EXPECT_FALSE(Police_console(16, erreur));
    unsetenv("PC_POLICES");
    std::filesystem::remove_all(dossier);
}

TEST(Police, UneIntrouvableDitOuElleEtaitCherchee) {
    setenv("PC_POLICES", "/nulle/part", 1);
    std::string erreur;
    EXPECT_FALSE(Police_console(16, erreur));
    unsetenv("PC_POLICES");
    EXPECT_NE(erreur.find("/nulle/part/default8x16.psf.gz"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("PC_POLICES"), std::string::npos) << erreur;
}

}  // namespace
}  // namespace pc::fenetre
