/*
 * Checks that padding marks such as $<50> are stripped from terminal strings, that the entries
 * loaded for vt100 and vt220 carry none, and that loading another entry replaces the key
 * sequences. Each test that loads an entry picks it by setting TERM just before Charge_terminfo,
 * so it changes state shared by the whole process.
 */
#include "pc/backends/terminal/terminfo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "pc/texte/touches_bios.h"

namespace pc::terminal {
namespace {

TEST(BOURRAGE, RetireDesSequencesSeulementLeBourrage) {
    const std::pair<const char*, const char*> CAS[] = {
        {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
        {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
        {"\x1b[?5h$<200/>\x1b[?5l", "\x1b[?5h\x1b[?5l"},
        {"$<2.5*>\x1b[m$<3>", "\x1b[m"},
        {"prix $<abc> reste", "prix $<abc> reste"},  // pas un bourrage
        {"$<5", "$<5"},
        {"", ""},
    };
    for (auto [brut, net] : CAS) EXPECT_EQ(Sans_bourrage(brut), net) << brut;
}

// vt100 et vt220 ont du bourrage dans terminfo : rien n'en reste dans ce qui part au terminal.
TEST(BOURRAGE, TerminauxAvecBourrageNenEnvoientRien) {
    for (const char* term : {"vt100", "vt220"}) {
        setenv("TERM", term, 1);
        CAPACITES k;
        std::string raison;
        ASSERT_TRUE(Charge_terminfo(2, k, raison)) << raison;
        const CAPACITES& c = k;
        const MOUVEMENTS& m = k.mouvements;
        for (const std::string* s : {&c.efface, &c.attributs_normaux, &c.montre_curseur, &m.efface_fin_ligne, &m.droite1,
                                     &m.haut1, &m.index_inverse, &c.place(4, 9), &m.region(6, 20)})
            EXPECT_EQ(s->find("$<"), std::string::npos) << term << " : " << *s;
        // Arguments count from 0 and the sequence from 1: row 4, column 9 give 5;10.
        EXPECT_EQ(Va_a(4, 9), "\x1b[5;10H") << term;
        EXPECT_FALSE(k.efface.empty());
    }
}

// Reverse lookup: the first sequence mapped to the BIOS word, or an empty string, which then fails
// the caller's comparison.
std::string Sequence_de(const CAPACITES& c, std::uint16_t mot) {
    for (const auto& [sequence, m] : c.touches)
        if (m == mot) return sequence;
    return {};
}

// Une seconde entrée lue remplace la première (sans la perdre en mémoire : les sanitaires
// le verraient) et ses touches sont bien les siennes.
TEST(Terminfo, UneSecondeEntreeRemplaceLaPremiere) {
    const char* avant = std::getenv("TERM");
    // Copied at once, since a later setenv may invalidate the pointer getenv returned.
    const std::string term_avant = avant ? avant : "";
    int nul = open("/dev/null", O_RDWR);
    ASSERT_GE(nul, 0);
    struct CAS {
        const char* term;
        const char* f1;
    };
    // The first terminal comes back third, so F1 must change from ESC O P to ESC [[A and back
    // again.
    for (const CAS& cas : {CAS{"xterm-256color", "\033OP"}, CAS{"linux", "\033[[A"}, CAS{"xterm-256color", "\033OP"}}) {
        setenv("TERM", cas.term, 1);
        CAPACITES c;
        std::string raison;
        ASSERT_TRUE(Charge_terminfo(nul, c, raison)) << cas.term << " : " << raison;
        EXPECT_EQ(Sequence_de(c, bios::Fonction(1)), cas.f1) << cas.term;
    }
    setenv("TERM", "terminal-qui-n-existe-pas", 1);
    CAPACITES c;
    std::string raison;
    EXPECT_FALSE(Charge_terminfo(nul, c, raison));
    close(nul);
    // A variable that was unset at the start is removed, not left as an empty string.
    if (avant) setenv("TERM", term_avant.c_str(), 1); else unsetenv("TERM");
}

}  // namespace
}  // namespace pc::terminal
