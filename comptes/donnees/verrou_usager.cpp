#include "comptes/donnees/verrou_usager.h"

#include <string>

#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {
namespace {

pc::VERROU_DOS verrou = pc::AUCUN_VERROU;
ecran::TEXTE usager_tenu;
bool sans_verrou = false;  // dossier où rien ne s'écrit : aucun verrou à prendre

int Verrouille(const ecran::TEXTE& usager, pc::VERROU_DOS& nouveau, long& detenteur) {
    int code = pc::Dos_verrouille(usager, nouveau, detenteur, usager + ".bib");
    // Le détenteur a pu finir entre les deux questions : une seconde chance.
    if (code == pc::DOS_VERROU_TENU && detenteur <= 0) code = pc::Dos_verrouille(usager, nouveau, detenteur, usager + ".bib");
    return code;
}

}  // namespace

bool Prend_usager(const ecran::TEXTE& usager, long& detenteur) {
    detenteur = 0;
    if ((verrou != pc::AUCUN_VERROU || sans_verrou) && usager == usager_tenu) return true;
    // Lâché d'abord : deux verrous d'un même processus sur un même fichier (abc
    // puis ABC) n'en font qu'un, que la fermeture de l'autre lâcherait.
    Lache_usager();
    pc::VERROU_DOS nouveau = pc::AUCUN_VERROU;
    const int code = Verrouille(usager, nouveau, detenteur);
    if (code != pc::DOS_OK && code != pc::DOS_ACCES_REFUSE) return false;
    verrou = nouveau;
    sans_verrou = code == pc::DOS_ACCES_REFUSE;
    usager_tenu = usager;
    detenteur = 0;
    return true;
}

bool Usager_toujours_tenu(long& detenteur) {
    detenteur = 0;
    if (sans_verrou || verrou == pc::AUCUN_VERROU || pc::Dos_verrou_en_place(usager_tenu, verrou)) return true;
    // Le fichier du verrou a été effacé ou remplacé : repris sous son nom, sauf
    // si un autre programme l'y a déjà pris.
    pc::VERROU_DOS nouveau = pc::AUCUN_VERROU;
    if (Verrouille(usager_tenu, nouveau, detenteur) != pc::DOS_OK) return false;
    pc::Dos_deverrouille(verrou);
    verrou = nouveau;
    return true;
}

void Lache_usager() {
    pc::Dos_deverrouille(verrou);
    sans_verrou = false;
    usager_tenu.clear();
}

ecran::TEXTE Texte_usager_tenu(const ecran::TEXTE& usager, long detenteur) {
    ecran::TEXTE texte = pc::Cp437("Usager ") + usager + pc::Cp437(" déjà ouvert ailleurs");
    if (detenteur > 0) texte += " (processus " + std::to_string(detenteur) + ")";
    return texte;
}

}  // namespace comptes
