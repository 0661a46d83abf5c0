/*
 * Acts as a backend with no input device: an unlimited wait ends the process with status 1, while
 * a bounded wait returns at once without sleeping. Text is converted before it goes to stdout.
 */
#include "pc/backends/hote/sans_ecran.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/backends/hote/horloge_hote.h"
#include "pc/cp437.h"

namespace pc::hote {

void SANS_ECRAN::Attend_entree(std::int64_t delai_us) {
    if (delai_us < 0) Termine(1);
}

std::int64_t SANS_ECRAN::Temps_us() { return hote::Temps_us(); }
INSTANT SANS_ECRAN::Maintenant() { return hote::Maintenant(); }

void SANS_ECRAN::Sortie_standard(std::string_view cp437) {
    const std::string texte = Cp437_vers_utf8_texte(cp437);
    std::fwrite(texte.data(), 1, texte.size(), stdout);
}

void SANS_ECRAN::Termine(int statut) {
    std::fflush(stdout);
    std::exit(statut);
}

}  // namespace pc::hote
