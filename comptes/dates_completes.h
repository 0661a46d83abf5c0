// Dates des opérations (jj/mm/aa) avec leur année entière, pour ce qui sort du
// programme (cumuls par mois, exports, relevé).
#pragma once
#include <optional>

#include "ecran/ecran.h"

namespace comptes {

// Jusqu'aux deux derniers chiffres de l'année du jour, le siècle du jour ; au-dessus,
// le siècle d'avant (en 2026 : 05 est 2005, 98 est 1998).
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
