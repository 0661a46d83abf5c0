#include "comptes/message_etat.h"

#include <optional>

#include "comptes/registre_ecran.h"
#include "comptes/zone_ecran.h"

namespace comptes {
namespace {

std::optional<ZONE_ECRAN> ligne_etat;

}  // namespace

void Montre_message(const ecran::TEXTE& texte) {
    // A second message keeps the first copy; saving again would bring back the earlier message.
    if (!ligne_etat) ligne_etat.emplace(25, 25);
    ecran::Ecrit_xy(1, 25, ecran::Repete(' ', 79), A_BLANC);
    ecran::Ecrit_xy(2, 25, ecran::Gauche(texte, 78), A_BLANC);
}

void Retire_message() {
    if (!ligne_etat) return;
    ligne_etat->Remet();
    ligne_etat.reset();
}

// Drops the copy without redrawing it.
void Oublie_message() { ligne_etat.reset(); }

}  // namespace comptes
