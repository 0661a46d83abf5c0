// Les fichiers d'un usager : noms des comptes, comptes, copies de secours.
#pragma once
#include <cstdint>

#include "ecran/ecran.h"

namespace comptes {

// Noms exactement tels que construits, dans le dossier courant.
ecran::TEXTE Nom_fichier_noms();                        // usager + ".bib"
ecran::TEXTE Nom_fichier_compte(std::uint8_t n);        // usager + ".$" + n
ecran::TEXTE Nom_secours(const ecran::TEXTE& compte);   // compte + "s"

// Un nom d'usager ne peut pas désigner un autre dossier : "/", "\" et l'octet 0
// sont refusés là où le nom est tapé.
bool Usager_acceptable(const ecran::TEXTE& usager);

// Chaque échec de fichier arrête le programme (voir echec.h) ; rien n'est sauvé.

// Les noms de liste.usager : au plus les 10 premiers enregistrements.
void Lit_noms();
// Les noms 1 à nb_comptes ; l'ancien fichier n'est remplacé qu'une fois le
// nouveau complet et sur disque.
void Ecrit_noms();
// Compte n de l'usager dans le registre ; au-delà de 500 opérations, l'année la
// plus ancienne part en archive (voir report.h).
void Charge_compte(std::uint8_t n);
// Le compte liste.compte : l'ancien fichier passe d'abord en copie de secours,
// puis le registre est écrit à côté et ne remplace le fichier qu'une fois complet.
void Sauve_compte();

}  // namespace comptes
