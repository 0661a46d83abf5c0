/*
 * Puts the register's bytes in a rescue file, then stops or throws depending on whether that
 * worked.
 */
#include "comptes/donnees/sauvetage.h"

#include "comptes/donnees/echec.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {

void Arret_avec_sauvetage(int code, const ecran::TEXTE& fichier, const ecran::TEXTE& compte,
                          const std::string& octets) {
    std::string chemin;
    const int code_abri = pc::Dos_sauvetage(compte, octets, chemin);
    // Echec must not return here, or a successful rescue would still reach the throw.
    if (code_abri == pc::DOS_OK) Echec(code, fichier, pc::Cp437("registre sauvé dans ") + pc::Utf8_vers_cp437(chemin));
    pc::Dos_abandonne_tout();
    throw REGISTRE_NON_SAUVE{code, fichier};
}

}  // namespace comptes
