/*
 * Turns a jj/mm/aa text into a checked date with its full year, and writes such a date in three
 * layouts. Date_complete checks the shape, reads the digits, settles the century, then checks the
 * day against the month's length. The writers check nothing themselves.
 */
#include "comptes/donnees/dates_completes.h"

namespace comptes {
namespace {

using ecran::TEXTE;

bool Bissextile(int an) { return (an % 4 == 0 && an % 100 != 0) || an % 400 == 0; }

// mois must be 1 to 12, since it indexes the table.
int Jours_du_mois(int an, int mois) {
    constexpr int JOURS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && Bissextile(an) ? 29 : JOURS[mois - 1];
}

// Deux chiffres à la position donnée, ou -1.
int Deux_chiffres(const TEXTE& t, std::size_t pos) {
    const char a = t[pos], b = t[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

int Annee_complete(int deux_chiffres, int annee_du_jour) {
    const int plus_tard = annee_du_jour + ANNEES_A_VENIR;
    // For 2095 the limit is 2105: 05 gives 2105, while 06 gives 2106, past the limit, and falls
    // back to 2006.
    const int an = plus_tard - plus_tard % 100 + deux_chiffres;
    return an > plus_tard ? an - 100 : an;
}

std::optional<DATE_COMPLETE> Date_complete(const TEXTE& date, int annee_du_jour) {
    const TEXTE t = ecran::Sans_blancs_droite(ecran::Sans_blancs_gauche(date));
    if (t.size() != 8 || t[2] != '/' || t[5] != '/') return std::nullopt;
    const int jour = Deux_chiffres(t, 0), mois = Deux_chiffres(t, 3), aa = Deux_chiffres(t, 6);
    // The -1 of Deux_chiffres fails these tests too; year 00 is valid, so aa is refused only below
    // zero.
    if (jour < 1 || mois < 1 || mois > 12 || aa < 0) return std::nullopt;
    const int an = Annee_complete(aa, annee_du_jour);
    // The century must be settled first: 29/02/00 exists in 2000 but not in 1900.
    if (jour > Jours_du_mois(an, mois)) return std::nullopt;
    return DATE_COMPLETE{an, mois, jour};
}

TEXTE Date_iso(const DATE_COMPLETE& d) {
    return ecran::Chiffres(static_cast<std::uint16_t>(d.an), 4) + "-" + ecran::Chiffres(static_cast<std::uint16_t>(d.mois), 2) + "-" +
           ecran::Chiffres(static_cast<std::uint16_t>(d.jour), 2);
}

TEXTE Date_longue(const DATE_COMPLETE& d) {
    return ecran::Chiffres(static_cast<std::uint16_t>(d.jour), 2) + "/" + ecran::Chiffres(static_cast<std::uint16_t>(d.mois), 2) + "/" +
           ecran::Chiffres(static_cast<std::uint16_t>(d.an), 4);
}

TEXTE Date_compacte(const DATE_COMPLETE& d) {
    return ecran::Chiffres(static_cast<std::uint16_t>(d.an), 4) + ecran::Chiffres(static_cast<std::uint16_t>(d.mois), 2) +
           ecran::Chiffres(static_cast<std::uint16_t>(d.jour), 2);
}

}  // namespace comptes
