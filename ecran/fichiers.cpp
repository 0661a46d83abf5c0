// Existence d'un fichier, vue comme le DOS : ouvrable en lecture-écriture.
#include "ecran/ecran.h"
#include "pc/fichiers/fichiers_dos.h"

namespace ecran {

bool Fichier_existe(TEXTE nom) {
    nom = Sans_blancs_droite(Sans_blancs_gauche(std::move(nom)));
    if (nom.empty()) return false;
    pc::FICHIER_DOS fichier = pc::AUCUN_FICHIER;
    // Sans création : un fichier en lecture seule ou un dossier compte comme absent.
    if (pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE_ECRITURE, fichier) != pc::DOS_OK) return false;
    pc::Dos_ferme(fichier);
    return true;
}

}  // namespace ecran
