/*
 * Shows one-line notices on the bottom row of the text screen and waits for a key. Avis saves the
 * row, writes over it and puts it back, so callers need not redraw; the other functions choose the
 * message and act on the key.
 */
#include "comptes/avis.h"

#include <algorithm>
#include <array>

#include "comptes/donnees.h"
#include "comptes/verrou_usager.h"
#include "pc/cp437.h"
#include "pc/ecran_texte.h"
#include "pc/fichiers_dos.h"
#include "pc/programme.h"

namespace comptes {
namespace {

constexpr std::uint8_t A_AVIS = 0x4F;  // blanc sur rouge : il se voit
constexpr int LIGNE_AVIS = 25;

}  // namespace

ecran::TOUCHE Avis(const ecran::TEXTE& texte) {
    std::uint8_t* ligne = pc::Memoire_video() + (LIGNE_AVIS - 1) * pc::OCTETS_LIGNE;
    std::array<std::uint8_t, pc::OCTETS_LIGNE> avant{};
    std::copy_n(ligne, avant.size(), avant.begin());
    // One leading space and at most COLONNES - 2 characters, then padding to the full width, so
    // nothing of the old row shows through.
    ecran::TEXTE montre = " " + texte.substr(0, pc::COLONNES - 2);
    montre.resize(pc::COLONNES, ' ');
    ecran::Ecrit_xy(1, LIGNE_AVIS, montre, A_AVIS);
    const ecran::TOUCHE touche = ecran::Lit_touche();
    std::copy(avant.begin(), avant.end(), ligne);
    return touche;
}

void Avis_ouverture() {
    const ecran::TEXTE compte = Nom_fichier_compte(liste.compte);
    if (etat_fichier.sans_fichier)
        Avis(pc::Cp437("Compte ") + compte + pc::Cp437(" sans fichier : ouvert comme un compte neuf"));
    if (etat_fichier.lecture_seule)
        Avis(compte + pc::Cp437(" en lecture seule : rien ne sera enregistré"));
    else if (pc::Dos_ecriture_possible(Nom_fichier_noms()) != pc::DOS_OK)
        Avis(Nom_fichier_noms() + pc::Cp437(" en lecture seule : aucun compte ne pourra être ajouté"));
}

// True once the user is held. Otherwise Escape ends the program with status 0, and another key
// returns false.
bool Usager_pris(const ecran::TEXTE& usager) {
    long detenteur = 0;
    if (Prend_usager(usager, detenteur)) return true;
    if (Avis(Texte_usager_tenu(usager, detenteur) + pc::Cp437(" - Échap : quitter")) == ecran::T_ECHAP)
        pc::Termine(0);
    return false;
}

}  // namespace comptes
