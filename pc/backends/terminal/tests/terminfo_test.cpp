#include "pc/backends/terminal/terminfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
        for (const std::string* s : {&c.efface, &c.attributs_normaux, &c.place, &c.montre_curseur, &m.efface_fin_ligne,
                                     &m.droite1, &m.haut1, &m.index_inverse, &m.region})
            EXPECT_EQ(s->find("$<"), std::string::npos) << term << " : " << *s;
        EXPECT_EQ(Va_a(4, 9), "\x1b[5;10H") << term;
        EXPECT_FALSE(k.efface.empty());
    }
}

}  // namespace
}  // namespace pc::terminal
