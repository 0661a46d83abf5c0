/*
 * Checks the conversions between code page 437 and Unicode in both directions, first byte by byte
 * against a full table, then on whole UTF-8 strings. Decoding must reject malformed UTF-8, strict
 * conversion drops what the page lacks, and transliteration looks for a near equivalent before
 * dropping anything. Most expected values are written in UTF-8, so this source must be compiled as
 * UTF-8.
 */
#include "pc/cp437.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// La table entière, octet:point de code, telle que la donne la documentation du PC.
constexpr const char* TABLE =
    "00:0000 01:263A 02:263B 03:2665 04:2666 05:2663 06:2660 07:2022 08:25D8 09:25CB 0A:25D9  "
    "0B:2642 0C:2640 0D:266A 0E:266B 0F:263C 10:25BA 11:25C4 12:2195 13:203C 14:00B6 15:00A7  "
    "16:25AC 17:21A8 18:2191 19:2193 1A:2192 1B:2190 1C:221F 1D:2194 1E:25B2 1F:25BC 20:0020  "
    "21:0021 22:0022 23:0023 24:0024 25:0025 26:0026 27:0027 28:0028 29:0029 2A:002A 2B:002B  "
    "2C:002C 2D:002D 2E:002E 2F:002F 30:0030 31:0031 32:0032 33:0033 34:0034 35:0035 36:0036  "
    "37:0037 38:0038 39:0039 3A:003A 3B:003B 3C:003C 3D:003D 3E:003E 3F:003F 40:0040 41:0041  "
    "42:0042 43:0043 44:0044 45:0045 46:0046 47:0047 48:0048 49:0049 4A:004A 4B:004B 4C:004C  "
    "4D:004D 4E:004E 4F:004F 50:0050 51:0051 52:0052 53:0053 54:0054 55:0055 56:0056 57:0057  "
    "58:0058 59:0059 5A:005A 5B:005B 5C:005C 5D:005D 5E:005E 5F:005F 60:0060 61:0061 62:0062  "
    "63:0063 64:0064 65:0065 66:0066 67:0067 68:0068 69:0069 6A:006A 6B:006B 6C:006C 6D:006D  "
    "6E:006E 6F:006F 70:0070 71:0071 72:0072 73:0073 74:0074 75:0075 76:0076 77:0077 78:0078  "
    "79:0079 7A:007A 7B:007B 7C:007C 7D:007D 7E:007E 7F:2302 80:00C7 81:00FC 82:00E9 83:00E2  "
    "84:00E4 85:00E0 86:00E5 87:00E7 88:00EA 89:00EB 8A:00E8 8B:00EF 8C:00EE 8D:00EC 8E:00C4  "
    "8F:00C5 90:00C9 91:00E6 92:00C6 93:00F4 94:00F6 95:00F2 96:00FB 97:00F9 98:00FF 99:00D6  "
    "9A:00DC 9B:00A2 9C:00A3 9D:00A5 9E:20A7 9F:0192 A0:00E1 A1:00ED A2:00F3 A3:00FA A4:00F1  "
    "A5:00D1 A6:00AA A7:00BA A8:00BF A9:2310 AA:00AC AB:00BD AC:00BC AD:00A1 AE:00AB AF:00BB  "
    "B0:2591 B1:2592 B2:2593 B3:2502 B4:2524 B5:2561 B6:2562 B7:2556 B8:2555 B9:2563 BA:2551  "
    "BB:2557 BC:255D BD:255C BE:255B BF:2510 C0:2514 C1:2534 C2:252C C3:251C C4:2500 C5:253C  "
    "C6:255E C7:255F C8:255A C9:2554 CA:2569 CB:2566 CC:2560 CD:2550 CE:256C CF:2567 D0:2568  "
    "D1:2564 D2:2565 D3:2559 D4:2558 D5:2552 D6:2553 D7:256B D8:256A D9:2518 DA:250C DB:2588  "
    "DC:2584 DD:258C DE:2590 DF:2580 E0:03B1 E1:00DF E2:0393 E3:03C0 E4:03A3 E5:03C3 E6:00B5  "
    "E7:03C4 E8:03A6 E9:0398 EA:03A9 EB:03B4 EC:221E ED:03C6 EE:03B5 EF:2229 F0:2261 F1:00B1  "
    "F2:2265 F3:2264 F4:2320 F5:2321 F6:00F7 F7:2248 F8:00B0 F9:2219 FA:00B7 FB:221A FC:207F  "
    "FD:00B2 FE:25A0 FF:00A0";

// Each entry is cut at fixed places: "82:00E9" gives byte 0x82 from the first two characters and
// U+00E9 from the fourth onwards. Reading with >> skips any run of spaces, so the double spaces
// where the literals join do no harm.
TEST(Cp437, LaTableEntiereCorrespondAUnicode) {
    std::istringstream flux(TABLE);
    std::string paire;
    int vus = 0;
    while (flux >> paire) {
        unsigned octet = std::stoul(paire.substr(0, 2), nullptr, 16);
        char32_t attendu = static_cast<char32_t>(std::stoul(paire.substr(3), nullptr, 16));
        EXPECT_EQ(pc::Cp437_vers_unicode(static_cast<std::uint8_t>(octet)), attendu) << paire;
        // The control range and 0x7F are checked from byte to Unicode only. All other bytes must
        // survive the round trip, which also requires their code points to be distinct.
        if (octet >= 0x20 && octet != 0x7F) {
            EXPECT_EQ(pc::Unicode_vers_cp437(attendu), static_cast<int>(octet)) << paire;
        }
        ++vus;
    }
    // Without this count, an entry lost from the table would go unnoticed, as the loop checks only
    // what it reads.
    EXPECT_EQ(vus, 256);
}

TEST(Cp437, ConversionsUtf8) {
    EXPECT_EQ(pc::Cp437("é"), "\x82");
    EXPECT_EQ(pc::Cp437("╔═╗"), "\xC9\xCD\xBB");
    EXPECT_EQ(pc::Cp437("a€b"), "ab");  // hors page 437 : abandonné
    EXPECT_EQ(pc::Cp437_vers_utf8("\x01\x02\x7F"), "☺☻⌂");
    // Flux de texte : la mise en page passe telle quelle, Échap et les autres en glyphes.
    EXPECT_EQ(pc::Cp437_vers_utf8_texte("\x06\a\b\t\n\v\f\r\x0E\x1B\x82"), "♠\a\b\t\n\v\f\r♫←é");
    // Variantes admises en entrée.
    EXPECT_EQ(pc::Unicode_vers_cp437(U'▶'), 0x10);
    // Several code points may share a byte: U+25C0 enters as 0x11, though the table turns 0x11
    // back into U+25C4.
    EXPECT_EQ(pc::Unicode_vers_cp437(U'◀'), 0x11);
    // Beta takes the byte of ß, so converting 0xE1 back gives ß, not beta.
    EXPECT_EQ(pc::Unicode_vers_cp437(U'β'), 0xE1);
}

// Une forme trop longue, un demi-codet ou une valeur au-delà d'Unicode est mal formée : elle
// ne doit pas passer pour le caractère qu'elle code (Échap, Entrée...).
TEST(Cp437, Utf8MalFormeDonneLeCaractereDeRemplacement) {
    struct CAS {
        const char* octets;
        char32_t attendu;
    };
    // The first nine must fail: C0 9B would be an overlong 0x1B, ED A0 80 the surrogate D800, F4
    // 90 80 80 the value 0x110000. The last six are valid values right at those limits, such as
    // 0x80, 0xD7FF and 0x10FFFF, so a check that is too strict fails as well.
    const CAS cas[] = {
        {"\xC0\x9B", 0xFFFD},         {"\xE0\x80\x9B", 0xFFFD},   {"\xF0\x80\x80\x8D", 0xFFFD},
        {"\xE0\x9F\xBF", 0xFFFD},     {"\xF0\x8F\xBF\xBF", 0xFFFD}, {"\xED\xA0\x80", 0xFFFD},
        {"\xED\xBF\xBF", 0xFFFD},     {"\xF4\x90\x80\x80", 0xFFFD}, {"\xF7\xBF\xBF\xBF", 0xFFFD},
        {"\xC2\x80", 0x80},           {"\xE0\xA0\x80", 0x800},    {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},     {"\xF0\x90\x80\x80", 0x10000}, {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const CAS& c : cas) {
        std::size_t pos = 0;
        EXPECT_EQ(pc::Decode_utf8(c.octets, pos), c.attendu) << c.octets;
    }
    // A malformed sequence must vanish whole, with no stray byte left between a and b. The literal
    // is split before the last b because b is a hexadecimal digit and would otherwise extend the
    // \x8D escape.
    EXPECT_EQ(pc::Cp437("a\xE0\x80\x9B\xF0\x80\x80\x8D" "b"), "ab");
}

}  // namespace

TEST(Cp437, TranslitterationDuPlusProche) {
    struct CAS {
        const char* utf8;
        const char* cp437_utf8;  // relu en UTF-8 pour la lisibilité
    };
    // Letters the page holds stay as they are (ê, é, ó, ß, ²), while È loses its accent because
    // only the lower-case è has a byte. One character may become several, as € gives EUR. The
    // no-break space U+00A0 has its own byte 0xFF and is kept, but the narrow U+202F becomes a
    // plain space. Ideographs have no near form and give nothing.
    const CAS cas[] = {
        {"Crêperie Ève", "Crêperie Eve"},      {"À Œuvre", "A OEuvre"},
        {"12 €", "12 EUR"},                    {"l’été", "l'été"},
        {"1\u00a0234\u202f5", "1\u00a0234 5"},      {"Łódź Šťastný", "Lódz Stastny"},
        {"Straße × 2 — fin…", "Straße x 2 - fin..."}, {"ĳ ſ Ÿ", "ij s Y"},
        {"日本", ""},
    };
    for (const CAS& c : cas)
        EXPECT_EQ(pc::Cp437_vers_utf8(pc::Utf8_vers_cp437_translittere(c.utf8)), c.cp437_utf8) << c.utf8;
    // Ce que la page tient reste l'octet même.
    EXPECT_EQ(pc::Translittere_vers_cp437(U'é'), "\x82");
    // É has a byte of its own, so it must not be reduced to E as È is.
    EXPECT_EQ(pc::Translittere_vers_cp437(U'É'), "\x90");
}
