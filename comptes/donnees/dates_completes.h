// Dates des opérations (jj/mm/aa) avec leur année entière, pour ce qui sort du
// programme (cumuls par mois, exports, relevé).
#pragma once
#include <optional>

#include "ecran/ecran.h"

namespace comptes {

// L'année qui finit par ces deux chiffres, au plus dix ans après l'année du jour : un
// prélèvement de janvier tapé en décembre est de l'an prochain (en 2026 : 27 est 2027,
// 36 est 2036, 37 est 1937, 98 est 1998, 05 est 2005).
constexpr int ANNEES_A_VENIR = 10;
int Annee_complete(int deux_chiffres, int annee_du_jour);

struct DATE_COMPLETE {
    int an = 0, mois = 0, jour = 0;
};

// Une date jj/mm/aa qui existe au calendrier ; sinon rien.
std::optional<DATE_COMPLETE> Date_complete(const ecran::TEXTE& date, int annee_du_jour);

ecran::TEXTE Date_iso(const DATE_COMPLETE& d);     // aaaa-mm-jj
ecran::TEXTE Date_longue(const DATE_COMPLETE& d);  // jj/mm/aaaa
ecran::TEXTE Date_compacte(const DATE_COMPLETE& d);  // aaaammjj

}  // namespace comptes
