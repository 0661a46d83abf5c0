#include "pc/programme/fermeture.h"

#include "pc/texte/bios.h"
#include "pc/programme/fin_demandee.h"
#include "pc/programme/programme.h"

namespace pc {
namespace {

struct FERMETURE {
    std::vector<std::uint16_t> touches;
    int statut = 0;
    bool demandee = false;  // des touches ont déjà été déposées
};

FERMETURE& Fermeture() {
    static FERMETURE f;
    return f;
}

}  // namespace

void Fermeture_par_touches(std::vector<std::uint16_t> mots, int statut_secours) {
    Fermeture() = {std::move(mots), statut_secours, false};
}

void Fermeture_par_statut(int statut) { Fermeture() = {{}, statut, false}; }

void Demande_fermeture() {
    // Un programme qui prend la fin en main la fait à sa façon (sauver, puis sortir) ;
    // s'il ne peut rien ranger, la fenêtre reste ouverte.
    if (Fin_prise_en_main() && Fin_demandee(true) == SUITE_FIN::RESTER) return;
    FERMETURE& f = Fermeture();
    if (f.touches.empty() || f.demandee) Termine(f.statut);
    f.demandee = true;
    for (std::uint16_t mot : f.touches) Clavier_depose(mot);
}

}  // namespace pc
