#include "comptes/registre/avis.h"

#include "comptes/donnees/donnees.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/donnees/verrou_usager.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/programme/programme.h"

namespace comptes {

ecran::TOUCHE Avis(const ecran::TEXTE& texte) {
    const LIGNE_25 gardee = Garde_ligne_25();
    Ecrit_ligne_25(pc::Cp437_vers_utf8(texte), A_ALERTE);
    const ecran::TOUCHE touche = ecran::Lit_touche();
    Remet_ligne_25(gardee);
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

namespace {

// Échap finit le programme : rien n'est ouvert, rien n'est écrit.
bool Refuse_usager(const ecran::TEXTE& raison) {
    if (Avis(raison + pc::Cp437(" - Échap : quitter")) == ecran::T_ECHAP) pc::Termine(0);
    return false;
}

}  // namespace

bool Usager_nouveau_possible(const ecran::TEXTE& usager) {
    // Un usager nouveau là où rien ne peut s'écrire : dit avant qu'il ne tape quoi que ce soit.
    const ecran::TEXTE noms = usager + ".bib";
    if (!pc::Dos_present(noms) && pc::Dos_ecriture_possible(noms) != pc::DOS_OK)
        return Refuse_usager(pc::Cp437("Dossier en lecture seule : pas de compte neuf pour ") + usager);
    // Deux chiffres nomment les archives d'une année (93.$1) : pas d'usager nouveau ainsi.
    if (!pc::Dos_present(noms) && Nom_d_archive(usager)) return Refuse_usager(pc::Cp437("Nom réservé aux archives"));
    return true;
}

bool Usager_pris(const ecran::TEXTE& usager) {
    long detenteur = 0;
    if (!Prend_usager(usager, detenteur)) return Refuse_usager(Texte_usager_tenu(usager, detenteur));
    return Usager_nouveau_possible(usager);
}

}  // namespace comptes
