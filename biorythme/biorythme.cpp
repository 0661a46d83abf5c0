/*
 * Runs the interactive session in rounds: read dates, show the report, then the graph, until the
 * graph returns F. Both dates outlive a round, so N or E re-enters one while the other stays and
 * limits it.
 */
#include "biorythme/biorythme.h"

#include "biorythme/calendrier.h"
#include "biorythme/courbes.h"
#include "biorythme/dialogue.h"
#include "ecran/ecran.h"

namespace biorythme {

void Lance_biorythme() {
    ecran::Choisit_forme_date(ecran::FORME_DATE::ANNEE_4_CHIFFRES);
    Ecran_titre();
    DATE naissance = Lit_naissance();
    DATE examen = Lit_examen(naissance);
    for (;;) {
        std::int32_t nombre_jours = Rapport(naissance, examen);
        char choix = Trace_biorythme(examen, nombre_jours, Bissextile(examen.an));
        if (choix == 'F') return;
        // L'autre date reste celle d'avant, et son champ la montre.
        Ecran_titre();
        // After N this shows the exam date; after E, the birth date.
        Montre_date(choix == 'N' ? examen : naissance, choix != 'N');
        if (choix == 'N') naissance = Lit_naissance(&examen);
        else examen = Lit_examen(naissance);
    }
}

}  // namespace biorythme
