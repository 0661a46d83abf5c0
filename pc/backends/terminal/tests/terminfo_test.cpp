#include "pc/backends/terminal/terminfo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "pc/touches_bios.h"

namespace pc::terminal {
namespace {

std::string Sequence_de(const CAPACITES& c, std::uint16_t mot) {
    for (const auto& [sequence, m] : c.touches)
        if (m == mot) return sequence;
    return {};
}

// Une seconde entrée lue remplace la première (sans la perdre en mémoire : les sanitaires
// le verraient) et ses touches sont bien les siennes.
TEST(Terminfo, UneSecondeEntreeRemplaceLaPremiere) {
    const char* avant = std::getenv("TERM");
    const std::string term_avant = avant ? avant : "";
    int nul = open("/dev/null", O_RDWR);
    ASSERT_GE(nul, 0);
    struct CAS {
        const char* term;
        const char* f1;
    };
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
    if (avant) setenv("TERM", term_avant.c_str(), 1); else unsetenv("TERM");
}

}  // namespace
}  // namespace pc::terminal
