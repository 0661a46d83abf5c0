/*
 * Checks page filling and copying, attribute changes and keyboard state on a simulated PC. Each
 * test creates its own SIMULE, prepares video memory, the keyboard buffer or the BIOS state byte,
 * calls ecran, then looks at the raw bytes or at what the displayed page shows. Several cases sit
 * on the edges of page 0, where a wrong bound would spill into the hidden bytes or the next page.
 */
#include <gtest/gtest.h>

#include "ecran/ecran.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"

namespace {

using pc::simule::SIMULE;

// Counts from 0 and returns a reference into page 0, so the tests both set and read attributes
// through it.
std::uint8_t& Attribut0(int colonne0, int ligne0) { return pc::Memoire_video()[ligne0 * 160 + colonne0 * 2 + 1]; }

TEST(Pages, EteintZone) {
    SIMULE s;
    struct CAS { int avant1, avant2, apres1, apres2; };
    // 0x1F and 0x1E have bit 3 set and lose just that bit; 0x17 and 0x40 lack it and fall back to
    // 7.
    for (CAS c : {CAS{0x1F, 0x1E, 0x17, 0x16}, {0x17, 0x40, 7, 7}}) {
        Attribut0(0, 0) = c.avant1;
        Attribut0(1, 0) = c.avant2;
        Attribut0(2, 0) = 0x1F;  // hors zone
        ecran::Eteint_zone(1, 1, 2, 1);
        EXPECT_EQ(Attribut0(0, 0), c.apres1);
        EXPECT_EQ(Attribut0(1, 0), c.apres2);
        EXPECT_EQ(Attribut0(2, 0), 0x1F);
    }
}

TEST(Pages, EteintZoneNeSortPasDeLaPage0) {
    SIMULE s;
    std::uint8_t* memoire = pc::Memoire_video();
    memoire[pc::TAILLE_PAGE + 1] = 0x1F;  // première case de la page 1
    ecran::Eteint_zone(1, 26, 80, 200);
    EXPECT_EQ(memoire[pc::TAILLE_PAGE + 1], 0x1F);
    EXPECT_EQ(memoire[pc::NB_PAGES * pc::TAILLE_PAGE - 1], 7);
}

TEST(Pages, AttributXyRevientEnHautAGauche) {
    SIMULE s;
    // Three cells from offset 3998: the last one on screen, then offsets 0 and 2.
    ecran::Attribut_xy(79, 24, 0x70, 3);
    EXPECT_EQ(Attribut0(79, 24), 0x70);
    EXPECT_EQ(Attribut0(0, 0), 0x70);
    EXPECT_EQ(Attribut0(1, 0), 0x70);
    EXPECT_EQ(Attribut0(2, 0), 7);
    EXPECT_EQ(pc::Memoire_video()[4001], 7);  // zone cachée intacte
    ecran::Attribut_xy(5, 5, 0x70, 0);
    EXPECT_EQ(Attribut0(5, 5), 7);
}

TEST(Pages, RemplitEtCopieDePage) {
    SIMULE s;
    pc::Fixe_attribut_texte(0x1E);
    ecran::Remplit_ecran();
    std::string ombre;
    for (int i = 0; i < 80; ++i) ombre += "░";
    EXPECT_EQ(s.Ligne(25), ombre);
    EXPECT_EQ(pc::Memoire_video()[4094], 0xB0);
    ecran::Copie_page(0, 2);
    // Written after the copy: page 2 must still show 0xB0, which proves that it holds its own
    // bytes.
    ecran::Ecrit_xy(1, 1, "x", 7);
    ecran::Page_active(2);
    EXPECT_EQ(s.Caractere(1, 1), 0xB0);
    EXPECT_EQ(s.Attribut(1, 1), 0x1E);
}

TEST(Pages, AttendToucheJetteLesTouchesDejaTapees) {
    SIMULE s;
    // a, b and c are in the buffer before the call and get dropped; x ends the wait, and y must
    // remain for the next read.
    for (char c : {'a', 'b', 'c'}) pc::Clavier_depose(c);
    s.Tape("xy");
    ecran::Attend_touche();
    // "x" a été attendue ; rien d'autre n'était là pendant l'attente.
    EXPECT_FALSE(pc::Bios_touche_prete());
    EXPECT_EQ(ecran::Lit_touche(), 'y');
}

TEST(Pages, EtatDuClavierLuSurDemande) {
    SIMULE s;
    pc::Etat_clavier_bios() = 0;
    ecran::Lit_etat_clavier();
    pc::Etat_clavier_bios() = 0x85;
    // The BIOS byte has changed since the last read, but without relire the snapshot, 0, still
    // answers.
    EXPECT_FALSE(ecran::Shift_droit(false));
    using TEST_ETAT = bool (*)(bool);
    const TEST_ETAT tests[] = {ecran::Shift_droit, ecran::Shift_gauche, ecran::Ctrl_enfonce, ecran::Alt_enfonce,
                               ecran::Arret_defil, ecran::Verr_num, ecran::Verr_maj, ecran::Inser_actif};
    // 0x85 has bits 0, 2 and 7 set, so right Shift, Ctrl and Inser answer true and the other five
    // false.
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(tests[bit](true), ((0x85 >> bit) & 1) != 0) << "bit " << bit;
}

}  // namespace
