/*
 * Keeps one replaceable pointer to the process launcher, and falls back on the POSIX one when it
 * is null.
 */
#include "pc/programme/processus.h"

#include "pc/backends/hote/processus_posix.h"

namespace pc {
namespace {

LANCEUR* lanceur_installe = nullptr;

}  // namespace

LANCEUR& Lanceur() {
    static LANCEUR_POSIX hote;
    return lanceur_installe != nullptr ? *lanceur_installe : hote;
}

void Installe_lanceur(LANCEUR* lanceur) { lanceur_installe = lanceur; }

}  // namespace pc
