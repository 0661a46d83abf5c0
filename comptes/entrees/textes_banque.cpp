/*
 * Turns the raw text of bank files into exact values and register fields. Vers_utf8 settles the
 * encoding first, since the readers of amounts, dates and labels decode their input as UTF-8.
 * Nettoie is the common step for dates and labels: it evens out blanks and moves to code page 437,
 * where one byte is one character. Separe_libelle goes back to UTF-8 for the bank line, and
 * Vers_operation later cleans that line again and cuts it to the register's widths.
 */
#include "comptes/entrees/textes_banque.h"

#include <array>
#include <algorithm>
#include <cctype>

#include "ecran/ecran.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

// CP1252 de 0x80 à 0x9F (0 : non attribué) ; au-delà, c'est ISO-8859-1.
constexpr std::array<char32_t, 32> CP1252_80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ISO-8859-15 differs from ISO-8859-1 in these eight places; elsewhere the byte is already the
// Unicode code.
char32_t Latin9(unsigned char c) {
    switch (c) {
        case 0xA4: return 0x20AC;
        case 0xA6: return 0x0160;
        case 0xA8: return 0x0161;
        case 0xB4: return 0x017D;
        case 0xB8: return 0x017E;
        case 0xBC: return 0x0152;
        case 0xBD: return 0x0153;
        case 0xBE: return 0x0178;
        default: return c;
    }
}

// An empty text counts as valid, so an empty file is taken as UTF-8.
bool Utf8_valide(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size())
        if (pc::Decode_utf8(s, pos) == 0xFFFD) return false;
    return true;
}

// Removes what may stand between the digits of an amount: ordinary, no-break and thin spaces, and
// the apostrophe. « 12 EUR » becomes « 12 ».
std::string Sans_espaces(std::string_view texte) {
    std::string o;
    std::size_t pos = 0;
    while (pos < texte.size()) {
        const char32_t c = pc::Decode_utf8(texte, pos);
        if (c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F || c == 0x2009 || c == '\'') continue;
        if (c == 0x20AC) continue;  // €
        pc::Ajoute_utf8(o, c);
    }
    // EUR en tête ou en queue
    if (o.size() > 3 && o.compare(o.size() - 3, 3, "EUR") == 0) o.resize(o.size() - 3);
    if (o.rfind("EUR", 0) == 0) o.erase(0, 3);
    return o;
}

struct TYPE_CONNU {
    const char* mot;
    const char* type;
};
// Les premiers mots d'un libellé de banque française et le type qu'ils disent.
constexpr TYPE_CONNU TYPES[] = {{"CB", "CB"},       {"CARTE", "CB"},      {"PAIEMENT CB", "CB"}, {"VIR", "VI"},
                                {"VIREMENT", "VI"}, {"PRLV", "PR"},       {"PRELEVEMENT", "PR"}, {"CHQ", "CH"},
                                {"CHEQUE", "CH"},   {"RETRAIT", "RE"},    {"RET DAB", "RE"},     {"DAB", "RE"}};

std::string Majuscules_ascii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::optional<ENCODAGE> Encodage_nomme(std::string_view nom) {
    const std::string n = Majuscules_ascii(std::string(nom));
    if (n == "UTF8" || n == "UTF-8") return ENCODAGE::UTF8;
    // The names of ISO-8859-1 lead to CP1252, which differs from it only between 0x80 and 0x9F.
    if (n == "CP1252" || n == "WINDOWS-1252" || n == "LATIN1" || n == "ISO-8859-1") return ENCODAGE::CP1252;
    if (n == "LATIN9" || n == "ISO-8859-15") return ENCODAGE::LATIN9;
    return std::nullopt;
}

const char* Nom_encodage(ENCODAGE e) {
    switch (e) {
        case ENCODAGE::UTF8: return "utf8";
        case ENCODAGE::CP1252: return "cp1252";
        case ENCODAGE::LATIN9: return "latin9";
        case ENCODAGE::AUTO: break;
    }
    // Encodage_nomme does not know « auto »; a settings file holding it therefore leaves the
    // encoding at its default, AUTO.
    return "auto";
}

std::string Vers_utf8(std::string_view octets, ENCODAGE encodage, ENCODAGE* reconnu) {
    // The mark is dropped even when the caller imposed another encoding, but it decides the
    // encoding only under AUTO.
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") {
        octets.remove_prefix(3);
        if (encodage == ENCODAGE::AUTO) encodage = ENCODAGE::UTF8;
    }
    if (encodage == ENCODAGE::AUTO) encodage = Utf8_valide(octets) ? ENCODAGE::UTF8 : ENCODAGE::CP1252;
    // Past this point the encoding is no longer AUTO, so the caller can store what it receives.
    if (reconnu) *reconnu = encodage;
    if (encodage == ENCODAGE::UTF8) return std::string(octets);
    std::string o;
    for (char octet : octets) {
        const auto c = static_cast<unsigned char>(octet);
        char32_t u = c;
        // Byte 0x80 takes entry 0 of the table, the euro sign; an unassigned byte becomes the
        // replacement character U+FFFD.
        if (encodage == ENCODAGE::CP1252 && c >= 0x80 && c < 0xA0) u = CP1252_80[c - 0x80] ? CP1252_80[c - 0x80] : 0xFFFD;
        if (encodage == ENCODAGE::LATIN9) u = Latin9(c);
        pc::Ajoute_utf8(o, u);
    }
    return o;
}

// Finds the decimal separator first, then adds up the digits as integers, so no floating-point
// rounding enters. « -1.234,5 » drops its sign, has its decimal at the comma, collects 1234 and 5,
// turns 5 into 50 and gives -123450.
std::optional<std::int64_t> Lit_centimes(std::string_view texte) {
    std::string s = Sans_espaces(texte);
    if (s.empty()) return std::nullopt;
    bool negatif = false;
    if (s.front() == '-' || s.front() == '+') {
        negatif = s.front() == '-';
        s.erase(0, 1);
    } else if (s.back() == '-' || s.back() == '+') {
        negatif = s.back() == '-';
        s.pop_back();
    }
    // Le dernier séparateur est la décimale, sauf un point seul suivi de trois chiffres.
    const std::size_t virgule = s.rfind(','), point = s.rfind('.');
    // npos means no decimal part. In « 1.234 » size minus position is 5 - 1 = 4, so the point
    // separates thousands; in « 12.5 » it is 4 - 2 = 2, so the point is decimal.
    std::size_t decimale = std::string::npos;
    if (virgule != std::string::npos && (point == std::string::npos || virgule > point)) decimale = virgule;
    else if (point != std::string::npos && (virgule != std::string::npos || s.find('.') != point || s.size() - point != 4))
        decimale = point;
    std::int64_t entier = 0, fraction = 0;
    int chiffres_entiers = 0, decimales = 0;
    int groupe = 0, milliers = 0;  // chiffres depuis le dernier séparateur des milliers
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (k == decimale) {
            // The group just before the decimal needs three digits once a thousands separator was
            // seen: « 1.23,00 » is refused.
            if (milliers > 0 && groupe != 3) return std::nullopt;
            continue;
        }
        if (c == '.' || c == ',') {
            if (decimale != std::string::npos && k > decimale) return std::nullopt;
            // séparateur des milliers : un premier groupe de 1 à 3 chiffres, puis des groupes de 3
            if (groupe == 0 || groupe > 3 || (milliers > 0 && groupe != 3)) return std::nullopt;
            ++milliers;
            groupe = 0;
            continue;
        }
        if (decimale == std::string::npos || k < decimale) ++groupe;
        if (c < '0' || c > '9') return std::nullopt;
        if (decimale != std::string::npos && k > decimale) {
            if (++decimales > 2) return std::nullopt;
            fraction = fraction * 10 + (c - '0');
        } else {
            // Twelve digits at most keep entier * 100 far inside 64 bits.
            if (++chiffres_entiers > 12) return std::nullopt;
            entier = entier * 10 + (c - '0');
        }
    }
    // Refuses a sign or a separator standing alone.
    if (chiffres_entiers == 0 && decimales == 0) return std::nullopt;
    if (decimale == std::string::npos && milliers > 0 && groupe != 3) return std::nullopt;
    // « 3,5 » means 50 centimes, not 5.
    if (decimales == 1) fraction *= 10;
    const std::int64_t centimes = entier * 100 + fraction;
    return negatif ? -centimes : centimes;
}

// Cuts the text into three numbers and takes the order from the first: four digits mean
// year-month-day, otherwise day-month-year. The result is returned only if the calendar finds the
// same day and month.
std::optional<DATE_COMPLETE> Lit_date(std::string_view texte, int annee_du_jour) {
    std::string t = Nettoie(texte);
    int champs[3] = {0, 0, 0}, longueurs[3] = {0, 0, 0}, n = 0;
    char separateur = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            // At most four digits per field, so the sums cannot overflow.
            if (longueurs[n] == 4) return std::nullopt;
            champs[n] = champs[n] * 10 + (c - '0');
            ++longueurs[n];
        } else if ((c == '/' || c == '-' || c == '.') && n < 2 && longueurs[n] > 0 && (!separateur || c == separateur)) {
            // The first separator met binds the second; the test n < 2 above keeps the index
            // within the three fields.
            separateur = c;
            ++n;
        } else {
            return std::nullopt;
        }
    }
    if (n != 2 || longueurs[2] == 0) return std::nullopt;
    DATE_COMPLETE d;
    if (longueurs[0] == 4) {
        d = {champs[0], champs[1], champs[2]};
    } else {
        if (longueurs[0] > 2 || longueurs[1] > 2 || (longueurs[2] != 2 && longueurs[2] != 4)) return std::nullopt;
        d = {longueurs[2] == 2 ? Annee_complete(champs[2], annee_du_jour) : champs[2], champs[1], champs[0]};
    }
    // Le calendrier en juge par la date du registre (jj/mm/aa) de même jour.
    const ecran::TEXTE registre = ecran::Chiffres(static_cast<std::uint16_t>(d.jour % 100), 2) + "/" +
                                  ecran::Chiffres(static_cast<std::uint16_t>(d.mois % 100), 2) + "/" +
                                  ecran::Chiffres(static_cast<std::uint16_t>(d.an % 100), 2);
    const auto juge = Date_complete(registre, d.an);
    // The comparison also catches what % 100 hid: a day of 104 was judged as 04 and is refused
    // here because 4 is not 104.
    if (!juge || juge->mois != d.mois || juge->jour != d.jour || d.an < 1900 || d.an > 2999) return std::nullopt;
    return d;
}

// Takes UTF-8 but returns code page 437: convert the result before using it where UTF-8 is
// expected.
std::string Nettoie(std::string_view utf8) {
    std::string espaces;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = pc::Decode_utf8(utf8, pos);
        // Tabs, line ends and other control characters become spaces too, so that the loop below
        // reduces a mixed run to one blank.
        if (c == 0xA0 || c == 0x202F || c == 0x2009 || c < 0x20 || c == 0x7F) c = ' ';
        pc::Ajoute_utf8(espaces, c);
    }
    std::string o = pc::Utf8_vers_cp437_translittere(espaces);
    std::string propre;
    for (char c : o) {
        if (c == ' ' && (propre.empty() || propre.back() == ' ')) continue;
        propre += c;
    }
    while (!propre.empty() && propre.back() == ' ') propre.pop_back();
    return propre;
}

// Works from the head of the label: the known word gives the type, then a cheque gives its number,
// and what remains is the payee. A type or number already in the line is kept.
void Separe_libelle(LIGNE_BANQUE& ligne, const std::string& libelle) {
    std::string reste = Nettoie(libelle);
    // Same length as reste, byte for byte, so a position found in one holds in the other.
    const std::string haut = Majuscules_ascii(reste);
    for (const TYPE_CONNU& t : TYPES) {
        const std::string mot = t.mot;
        // The word must end at a space or at the end of the label; this keeps « CBX » out, and
        // lets « VIREMENT » pass over « VIR » to its own entry.
        if (haut.rfind(mot, 0) == 0 && (haut.size() == mot.size() || haut[mot.size()] == ' ')) {
            if (ligne.type.empty()) ligne.type = t.type;
            // The + 1 skips the space after the word, which is removed even when the type was
            // already known.
            reste = reste.size() > mot.size() ? reste.substr(mot.size() + 1) : std::string();
            break;
        }
    }
    // Un chèque : le numéro qui suit (« CHQ 1234567 », « CHEQUE N 1234567 »).
    if (ligne.type == "CH" && ligne.numero.empty()) {
        std::size_t debut = 0;
        // In « N 1234567 » the digits start at 2, after the letter and its space.
        if (reste.rfind("N ", 0) == 0 || reste.rfind("NO ", 0) == 0) debut = reste.find(' ') + 1;
        std::size_t fin = debut;
        while (fin < reste.size() && reste[fin] >= '0' && reste[fin] <= '9') ++fin;
        // Digits followed directly by something else, as in « 123A », are not taken for a cheque
        // number.
        if (fin > debut && (fin == reste.size() || reste[fin] == ' ')) {
            ligne.numero = reste.substr(debut, fin - debut);
            reste = fin < reste.size() ? reste.substr(fin + 1) : std::string();
        }
    }
    // Le numéro déjà donné (OFX : CHECKNUM) ne se répète pas dans le tiers.
    const std::string numero = Nettoie(ligne.numero);
    // With number 1234567, « 1234567 LOYER » becomes « LOYER »; a longer number that merely begins
    // the same way is left whole.
    if (!numero.empty() && reste.rfind(numero, 0) == 0 && (reste.size() == numero.size() || reste[numero.size()] == ' '))
        reste.erase(0, std::min(reste.size(), numero.size() + 1));
    ligne.tiers = pc::Cp437_vers_utf8(reste);
}

OPERATION Vers_operation(const LIGNE_BANQUE& ligne, char marque) {
    OPERATION op;
    // Emptied before anything is set, so a field not filled below holds no leftovers.
    Vide(op);
    op.Fixe_montant(static_cast<double>(ligne.centimes) / 100.0);
    // The register keeps two digits of the year: 2027 is written 27.
    op.date.Fixe(ecran::Chiffres(static_cast<std::uint16_t>(ligne.date.jour), 2) + "/" +
                 ecran::Chiffres(static_cast<std::uint16_t>(ligne.date.mois), 2) + "/" +
                 ecran::Chiffres(static_cast<std::uint16_t>(ligne.date.an % 100), 2));
    // Un numéro trop long garde sa fin, où les chèques se distinguent.
    std::string numero = Nettoie(ligne.numero);
    if (numero.size() > sizeof op.numero.caracteres) numero = numero.substr(numero.size() - sizeof op.numero.caracteres);
    op.numero.Fixe(numero);
    op.type.Fixe(Nettoie(ligne.type));
    op.categorie.Fixe(Nettoie(ligne.categorie));
    op.tiers.Fixe(Nettoie(ligne.tiers));
    op.notes.Fixe(Nettoie(ligne.notes));
    // The mark comes from the caller; ligne.marque, read from a QIF, is not looked at here.
    op.Fixe_marque(marque);
    return op;
}

}  // namespace comptes
