/*
 * Reduces a date to a running day count, from which differences and weekday names follow, and
 * words dates for display; the day itself is not checked against its month.
 */
#include "biorythme/calendrier.h"

#include <cstdlib>

namespace biorythme {

std::int32_t Numero_jour(std::int16_t jour, std::int16_t mois, std::int16_t an) {
    // En 32 bits : 365 fois l'année dépasse 16 bits ; les divisions tronquent vers zéro.
    std::int32_t j = jour, m = mois, a = an;
    // January and February count leap days only up to the year before: 1/1/1950 gives 711750 + 1 +
    // 487 - 15 = 712223.
    if (m == 1 || m == 2) return 365 * a + 31 * (m - 1) + j + (a - 1) / 4 - (((a - 1) / 100 + 1) * 3) / 4;
    // (4 * m + 23) / 10 takes back what 31 days per month overcounts: 3 in March, so 62 - 3 = 59
    // days precede it.
    if (m >= 3 && m <= 12) return 365 * a + 31 * (m - 1) + j - (4 * m + 23) / 10 + a / 4 - ((a / 100 + 1) * 3) / 4;
    return 0;
}

std::string Nom_jour(std::int32_t numero) {
    // The absolute value keeps the index in 0..6 for a negative count; 712223 % 7 = 1, Dimanche.
    return std::string(NOMS_JOURS[std::llabs(static_cast<long long>(numero)) % 7]);
}

std::string Date_en_clair(std::int16_t jour, std::int16_t mois, std::int16_t an) {
    std::string_view nom = mois >= 1 && mois <= 12 ? NOMS_MOIS[mois] : NOMS_MOIS[0];
    return std::to_string(jour) + " " + std::string(nom) + " " + std::to_string(an);
}

int Jours_du_mois(std::int16_t mois, bool bissextile) {
    switch (mois) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return bissextile ? 29 : 28;
        default: return 31;
    }
}

bool Bissextile(std::int16_t an) { return an % 4 == 0; }

}  // namespace biorythme
