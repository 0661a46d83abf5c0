#include "pc/cp437.h"

#include <array>

namespace pc {
namespace {

using namespace std::string_view_literals;

// Lettre de base des lettres latines U+00C0..U+017F (Latin-1 et Latin étendu A), sans leur
// accent ; '\0' pour ce qui n'est pas une lettre simple (×, ÷, Æ, ß... traités à part).
constexpr std::string_view BASES_C0 =
    "AAAAAA\0CEEEEIIII"   // C0..CF
    "DNOOOOO\0OUUUUYT\0"  // D0..DF
    "aaaaaa\0ceeeeiiii"   // E0..EF
    "dnooooo\0ouuuuyty"   // F0..FF
    "AaAaAaCcCcCcCcDd"    // 100..10F
    "DdEeEeEeEeEeGgGg"    // 110..11F
    "GgGgHhHhIiIiIiIi"    // 120..12F
    "Ii\0\0JjKkkLlLlLlL"   // 130..13F
    "lLlNnNnNnnNnOoOo"    // 140..14F
    "Oo\0\0RrRrRrSsSsSs"  // 150..15F
    "SsTtTtTtUuUuUuUu"    // 160..16F
    "UuUuWwYyYZzZzZzs"sv;  // 170..17F

struct EQUIVALENT {
    char32_t c;
    std::string_view texte;
};

constexpr std::array<EQUIVALENT, 33> AUTRES{{
    {U'Æ', "AE"},  {U'æ', "ae"},  {U'ß', "ss"},   {U'×', "x"},    {U'÷', "/"},   {U'Œ', "OE"},
    {U'œ', "oe"},  {U'Ĳ', "IJ"},  {U'ĳ', "ij"},   {U'€', "EUR"},  {U'‘', "'"},   {U'’', "'"},
    {U'‚', ","},   {U'‛', "'"},   {U'“', "\""},   {U'”', "\""},   {U'„', "\""},  {U'«', "\""},
    {U'»', "\""},  {U'‹', "<"},   {U'›', ">"},    {U'–', "-"},    {U'—', "-"},   {U'‐', "-"},
    {U'‑', "-"},   {U'−', "-"},   {U'…', "..."},  {U'•', "*"}, {U'™', "TM"},  {U'©', "(C)"},
    {U'®', "(R)"}, {U'\t', " "},  {U'ʼ', "'"},
}};

bool Espace_unicode(char32_t c) {
    return c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string Translittere_vers_cp437(char32_t c) {
    const int octet = Unicode_vers_cp437(c);
    if (octet >= 0) return std::string(1, static_cast<char>(octet));
    if (Espace_unicode(c)) return " ";
    for (const EQUIVALENT& e : AUTRES)
        if (e.c == c) return std::string(e.texte);
    if (c >= 0xC0 && c < 0xC0 + BASES_C0.size() && BASES_C0[c - 0xC0] != '\0') {
        // La lettre accentuée que la page 437 a peut-être (É oui, È non) : sinon la lettre nue.
        return std::string(1, BASES_C0[c - 0xC0]);
    }
    return {};
}

std::string Utf8_vers_cp437_translittere(std::string_view utf8) {
    std::string sortie;
    std::size_t pos = 0;
    while (pos < utf8.size()) sortie += Translittere_vers_cp437(Decode_utf8(utf8, pos));
    return sortie;
}

}  // namespace pc
