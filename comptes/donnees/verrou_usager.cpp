#include "comptes/donnees/verrou_usager.h"

#include <string>

#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {
namespace {

pc::VERROU_DOS verrou = pc::AUCUN_VERROU;
ecran::TEXTE usager_tenu;

}  // namespace

bool Prend_usager(const ecran::TEXTE& usager, long& detenteur) {
    detenteur = 0;
    if (verrou != pc::AUCUN_VERROU && usager == usager_tenu) return true;
    // Lâché d'abord : deux verrous d'un même processus sur un même fichier (abc
    // puis ABC) n'en font qu'un, que la fermeture de l'autre lâcherait.
    Lache_usager();
    pc::VERROU_DOS nouveau = pc::AUCUN_VERROU;
    int code = pc::Dos_verrouille(usager, nouveau, detenteur);
    // Le détenteur a pu finir entre les deux questions : une seconde chance.
    if (code == pc::DOS_ACCES_REFUSE && detenteur == 0) code = pc::Dos_verrouille(usager, nouveau, detenteur);
    if (code == pc::DOS_OK) {
        verrou = nouveau;
        usager_tenu = usager;
        return true;
    }
    return detenteur == 0;
}

void Lache_usager() {
    pc::Dos_deverrouille(verrou);
    usager_tenu.clear();
}

ecran::TEXTE Texte_usager_tenu(const ecran::TEXTE& usager, long detenteur) {
    ecran::TEXTE texte = pc::Cp437("Usager ") + usager + pc::Cp437(" déjà ouvert ailleurs");
    if (detenteur > 0) texte += " (processus " + std::to_string(detenteur) + ")";
    return texte;
}

}  // namespace comptes
