/*
 * Keeps one table of 256 byte strings, one per page 437 code, and serves glyphs straight from it.
 * The table starts as UTF-8. Choisit_jeu rebuilds it for a named character set, passing each glyph
 * through iconv and falling back to an ASCII likeness when that fails. The table and the utf8 flag
 * are shared static state, changed together by Choisit_jeu.
 */
#include "pc/backends/terminal/jeu_caracteres.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstring>

#include "pc/cp437.h"
#include "pc/texte/dessins_police.h"

namespace pc::terminal {
namespace {

using TABLE = std::array<std::string, 256>;

TABLE Table_utf8() {
    TABLE t;
    // Starts at 1, so entry 0 stays empty.
    for (int c = 1; c < 256; ++c) Ajoute_utf8(t[c], Cp437_vers_unicode(static_cast<std::uint8_t>(c)));
    return t;
}

TABLE& Table() {
    static TABLE table = Table_utf8();
    return table;
}
bool utf8 = true;

// Le plus proche en ASCII : la lettre sans son accent, un filet par la forme de ses
// branches, un bloc plein.
std::string Proche(std::uint8_t c) {
    for (const dessins::COMPOSE& l : dessins::COMPOSES)
        if (l.code == c) return std::string(1, l.base);
    if (c >= 0xB3 && c <= 0xDA) {
        const char* f = dessins::FILETS[c - 0xB3];
        // The first two digits are the vertical branches and the last two the horizontal ones:
        // "0022" gives "=", "1100" gives "|".
        const bool verticale = f[0] != '0' || f[1] != '0', horizontale = f[2] != '0' || f[3] != '0';
        if (verticale && horizontale) return "+";
        if (verticale) return "|";
        return f[2] == '2' || f[3] == '2' ? "=" : "-";
    }
    // Only B0 to B2 and DB to DF get here, as the codes between have already returned.
    if (c >= 0xB0 && c <= 0xDF) return "#";
    return "?";
}

// Un caractère converti, ou vide si le jeu ne l'a pas.
std::string Convertit(iconv_t conversion, const std::string& utf8_) {
    char sortie[16];
    char* entree = const_cast<char*>(utf8_.data());
    std::size_t reste_entree = utf8_.size(), reste_sortie = sizeof sortie;
    char* o = sortie;
    // Returns the descriptor to its initial state, so a failed character leaves nothing behind for
    // the next.
    iconv(conversion, nullptr, nullptr, nullptr, nullptr);
    if (iconv(conversion, &entree, &reste_entree, &o, &reste_sortie) == static_cast<std::size_t>(-1)) return {};
    return std::string(sortie, static_cast<std::size_t>(o - sortie));
}

}  // namespace

std::string Jeu_de_la_langue() {
    locale_t langue = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (langue == static_cast<locale_t>(0)) return "ANSI_X3.4-1968";
    // Copied before freelocale, since the returned text may belong to the locale.
    std::string jeu = nl_langinfo_l(CODESET, langue);
    freelocale(langue);
    return jeu;
}

void Choisit_jeu(const std::string& jeu) {
    utf8 = jeu == "UTF-8" || jeu == "utf8";
    // Restarts from UTF-8, the input iconv expects, so successive choices don't compound.
    TABLE t = Table_utf8();
    if (!utf8) {
        iconv_t conversion = iconv_open(jeu.c_str(), "UTF-8");
        for (int c = 1; c < 256; ++c) {
            std::string converti = conversion == reinterpret_cast<iconv_t>(-1) ? std::string() : Convertit(conversion, t[c]);
            // Seul l'octet imprimable passe : un caractère de commande ne s'envoie pas.
            const bool imprimable = converti.size() != 1 || static_cast<unsigned char>(converti[0]) >= 0x20;
            t[c] = !converti.empty() && imprimable && converti != "\x7f" ? converti : Proche(static_cast<std::uint8_t>(c));
        }
        if (conversion != reinterpret_cast<iconv_t>(-1)) iconv_close(conversion);
    }
    Table() = std::move(t);
}

bool Jeu_utf8() { return utf8; }

const std::string& Glyphe_terminal(std::uint8_t caractere) { return Table()[caractere]; }

}  // namespace pc::terminal
