/*
 * Copies a band of video memory with the cursor's place and shape, and writes it all back on
 * Remet.
 */
#include "comptes/registre/zone_ecran.h"

#include <algorithm>

#include "pc/texte/bios.h"
#include "pc/texte/ecran_texte.h"

namespace comptes {

// The first line counts from 1 and the last is included: 25 to 25 copies from 24 line lengths to
// 25, one line.
ZONE_ECRAN::ZONE_ECRAN(int premiere, int derniere)
    : premiere(premiere),
      cases(pc::Memoire_video() + (premiere - 1) * pc::OCTETS_LIGNE, pc::Memoire_video() + derniere * pc::OCTETS_LIGNE) {
    const pc::ECRAN_TEXTE& e = pc::Ecran();
    colonne_curseur = e.curseur[0].colonne;
    ligne_curseur = e.curseur[0].ligne;
    debut_curseur = e.debut_curseur;
    fin_curseur = e.fin_curseur;
}

void ZONE_ECRAN::Remet() const {
    std::copy(cases.begin(), cases.end(), pc::Memoire_video() + (premiere - 1) * pc::OCTETS_LIGNE);
    pc::Bios_place_curseur(0, ligne_curseur, colonne_curseur);
    pc::Bios_forme_curseur(debut_curseur, fin_curseur);
}

}  // namespace comptes
