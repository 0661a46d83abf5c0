/*
 * Serves programs run without a screen: time comes from the host clock and text goes to stdout
 * through stdio. The first write error is remembered, and Vide_sortie_standard turns it into a
 * message, empty if all went well.
 */
#include "pc/backends/hote/sans_ecran.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pc/backends/hote/horloge_hote.h"
#include "pc/cp437.h"

namespace pc::hote {

void SANS_ECRAN::Attend_entree(std::int64_t delai_us) {
    // A negative delay means no limit; other delays return at once.
    if (delai_us < 0) Termine(1);
}

std::int64_t SANS_ECRAN::Temps_us() { return hote::Temps_us(); }
INSTANT SANS_ECRAN::Maintenant() { return hote::Maintenant(); }

void SANS_ECRAN::Sortie_standard(std::string_view cp437) { Sortie_standard_utf8(Cp437_vers_utf8_texte(cp437)); }

void SANS_ECRAN::Sortie_standard_utf8(std::string_view utf8) {
    // Clearing errno keeps an older error from being blamed on this write; EIO stands in when none
    // is set.
    errno = 0;
    if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size() && erreur_ecriture == 0)
        erreur_ecriture = errno != 0 ? errno : EIO;
}

std::string SANS_ECRAN::Vide_sortie_standard() {
    errno = 0;
    // Buffered text may only fail here, at the flush.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && erreur_ecriture == 0)
        erreur_ecriture = errno != 0 ? errno : EIO;
    if (erreur_ecriture == 0) return {};
    if (erreur_ecriture == ENOSPC) return "plus de place sur le disque";
    if (erreur_ecriture == EIO) return "erreur d'entrée-sortie";
    if (erreur_ecriture == EPIPE) return "plus personne ne lit la sortie";
    if (erreur_ecriture == EFBIG) return "fichier trop grand";
    if (erreur_ecriture == EDQUOT) return "quota du disque dépassé";
    return std::strerror(erreur_ecriture);
}

void SANS_ECRAN::Termine(int statut) {
    std::fflush(stdout);
    std::exit(statut);
}

}  // namespace pc::hote
