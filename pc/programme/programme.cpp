#include "pc/programme/programme.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/cp437.h"

#include "pc/backend.h"
#include "pc/texte/console.h"
#include "pc/texte/ecran_texte.h"

namespace pc {

void Termine(int statut) {
    Backend().Termine(statut);
    std::exit(statut);  // un pilote rend toujours la main par exit ou par exception
}

namespace {

std::string rapport_de_fin;

// Appelé par exit, donc après que le pilote a rendu le terminal.
void Ecrit_rapport_de_fin() {
    const std::string rapport = Prend_rapport_de_fin();
    if (rapport.empty()) return;
    std::fputs(Cp437_vers_utf8(rapport).c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

void Termine_sur_erreur(int statut, std::string_view rapport) {
    static const bool inscrit = std::atexit(Ecrit_rapport_de_fin) == 0;
    (void)inscrit;
    rapport_de_fin = rapport;
    Termine(statut);
}

std::string Prend_rapport_de_fin() {
    std::string rapport;
    rapport.swap(rapport_de_fin);
    return rapport;
}

void Ecrit_sortie_standard(std::string_view cp437) {
    // Sous le DOS la sortie standard est la console : en mode texte, le message se lit
    // aussitôt à l'écran, pas seulement une fois le programme fini.
    if (!Ecran().mode_graphique) {
        for (char c : cp437) Ecrit_console(c == '\n' ? std::string_view("\r\n") : std::string_view(&c, 1));
    }
    Backend().Sortie_standard(cp437);
}

void Ecrit_sortie_standard_utf8(std::string_view utf8) { Backend().Sortie_standard_utf8(utf8); }

std::string Vide_sortie_standard() { return Backend().Vide_sortie_standard(); }

}  // namespace pc
