// Lecteur de polices PSF1 et PSF2 : accepté ou refusé comme le dit l'en-tête, et chaque
// glyphe de la page 437 pris au premier glyphe du fichier qui porte son caractère.
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "outils_fuzz.h"
#include "pc/backends/fenetre/police_psf.h"
#include "pc/cp437.h"

namespace {

using Octets = std::vector<std::uint8_t>;

struct FORME {
    std::uint64_t debut, nombre, hauteur, table_debut;
    bool table, psf2;
};

// Widened to 64 bits so that the offset sums in Forme cannot wrap. The caller must have checked
// that i + 4 fits in d.
std::uint64_t Mot32(const Octets& d, std::size_t i) {
    std::uint32_t v;
    std::memcpy(&v, d.data() + i, 4);  // petit-boutiste, comme la machine
    return v;
}

std::optional<FORME> Forme(const Octets& d) {
    FORME f{};
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        f = {4, d[2] & 1u ? 512u : 256u, d[3], 0, (d[2] & 2) != 0, false};
    } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        // Rows 8 pixels wide take one byte each, so the size of a glyph must equal its height.
        if (Mot32(d, 28) != 8 || Mot32(d, 20) != Mot32(d, 24)) return std::nullopt;
        f = {Mot32(d, 8), Mot32(d, 16), Mot32(d, 24), 0, (Mot32(d, 12) & 1) != 0, true};
    } else {
        return std::nullopt;
    }
    if (f.hauteur < 1 || f.hauteur > 32 || f.nombre < 1) return std::nullopt;
    // The height is already capped at 32, so the product fits in 64 bits. With 256 glyphs of 16
    // rows after a 4-byte header, the glyphs end at 4100: a file of 4099 bytes is refused, one of
    // 4100 passes even if its table is empty.
    f.table_debut = f.debut + f.nombre * f.hauteur;
    if (f.table_debut > d.size()) return std::nullopt;
    return f;
}

// Pour chaque octet 437, le premier glyphe qui porte son caractère (hors suites).
std::vector<long> Glyphes_attendus(const Octets& d, const FORME& f) {
    std::vector<long> glyphe(256, -1);
    // The first glyph to claim a byte keeps it; characters without a 437 byte are dropped.
    auto porte = [&](std::uint64_t g, char32_t u) {
        int c = pc::Unicode_vers_cp437(u);
        if (c >= 0 && g < f.nombre && glyphe[static_cast<std::size_t>(c)] < 0) glyphe[static_cast<std::size_t>(c)] = static_cast<long>(g);
    };
    if (!f.table) {
        // Without a table the glyph number is the byte itself; bytes past a short font stay at -1.
        for (std::uint64_t g = 0; g < 256 && g < f.nombre; ++g) glyphe[g] = static_cast<long>(g);
        return glyphe;
    }
    std::uint64_t g = 0;
    bool suite = false;
    if (!f.psf2) {
        // A lone last byte is ignored. The words 0041 FFFE 0042 FFFF give U+0041 to the current
        // glyph, skip 0042 as part of a sequence, then move to the next glyph.
        for (std::size_t i = f.table_debut; i + 1 < d.size() && g < f.nombre; i += 2) {
            char32_t u = d[i] | d[i + 1] << 8;
            if (u == 0xFFFF) ++g, suite = false;
            else if (u == 0xFFFE) suite = true;
            else if (!suite) porte(g, u);
        }
        return glyphe;
    }
    std::string_view texte(reinterpret_cast<const char*>(d.data()), d.size());
    for (std::size_t i = f.table_debut; i < d.size() && g < f.nombre;) {
        // FE and FF never occur in UTF-8, so they can serve as marks: FF closes the glyph and ends
        // any sequence, FE opens one.
        if (d[i] >= 0xFE) {
            g += d[i] == 0xFF;
            suite = d[i] == 0xFE;
            ++i;
            continue;
        }
        // Decoded even inside a sequence, because the loop counts on this call to advance i.
        char32_t u = pc::Decode_utf8(texte, i);
        if (!suite) porte(g, u);
    }
    return glyphe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const Octets d(donnees, donnees + taille);
    const std::optional<FORME> f = Forme(d);
    const std::optional<pc::fenetre::POLICE> p = pc::fenetre::Lit_psf(d);
    ATTENDU(p.has_value() == f.has_value(), "police %s à tort", p ? "acceptée" : "refusée");
    if (!p) return 0;
    ATTENDU(p->hauteur == static_cast<int>(f->hauteur), "hauteur %d", p->hauteur);
    ATTENDU(p->lignes.size() == 256 * f->hauteur, "%zu lignes", p->lignes.size());
    const std::vector<long> glyphes = Glyphes_attendus(d, *f);
    for (int c = 0; c < 256; ++c) {
        const long g = glyphes[static_cast<std::size_t>(c)];
        ATTENDU(p->present[static_cast<std::size_t>(c)] == (g >= 0), "octet %d : présence", c);
        for (std::uint64_t r = 0; r < f->hauteur; ++r) {
            // In bounds, since Forme checked that all glyphs fit. With glyphs starting at 4 and 16
            // rows each, glyph 65 starts at 4 + 65 * 16 = 1044. An absent glyph must read as blank
            // rows.
            std::uint8_t attendu = g >= 0 ? d[f->debut + static_cast<std::uint64_t>(g) * f->hauteur + r] : 0;
            ATTENDU(p->Glyphe(static_cast<std::uint8_t>(c))[r] == attendu, "octet %d, ligne %d", c, static_cast<int>(r));
        }
    }
    return 0;
}
