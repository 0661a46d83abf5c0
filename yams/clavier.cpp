/*
 * Turns console key reads into single replies, reading the second code of a key without a
 * character so that it cannot pass for an answer.
 */
#include "yams/clavier.h"

#include "pc/texte/console.h"

namespace yams {

std::uint8_t Lit_reponse() {
    std::uint8_t c = pc::Lit_caractere();
    if (c != 0) return c;
    pc::Lit_caractere();
    return 0;
}

// Zero is refused explicitly, so special keys never match.
std::uint8_t Attend_parmi(std::string_view admises) {
    for (;;) {
        std::uint8_t c = Lit_reponse();
        if (c != 0 && admises.find(static_cast<char>(c)) != std::string_view::npos) return c;
    }
}

void Accuse_reception(std::uint8_t reponse) {
    pc::Ecrit_console(std::string_view(reinterpret_cast<const char*>(&reponse), 1));
    pc::Attend_ms(PAUSE_MS);
}

}  // namespace yams
