// Les fichiers d'un usager : noms des comptes, comptes, copies de secours.
#pragma once
#include <cstdint>
#include <string>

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

// Le fichier entier d'une seule lecture ; 2 s'il n'existe pas.
int Lit_fichier(const ecran::TEXTE& nom, std::string& octets);
// Le fichier entier écrit à côté, mis en place d'un seul coup ; rend le code du DOS
// et, en cas d'échec, laisse l'ancien tel quel.
int Remplace_fichier(const ecran::TEXTE& nom, const std::string& octets);

// Les noms de liste.usager : au plus les 10 premiers enregistrements.
void Lit_noms();
// Les noms 1 à nb_comptes ; l'ancien fichier n'est remplacé qu'une fois le
// nouveau complet et sur disque.
void Ecrit_noms();
// Compte n de l'usager dans le registre ; au-delà de 500 opérations, l'année la
// plus ancienne part en archive (voir report.h). Listé sans fichier, il s'ouvre
// comme un compte neuf (etat_fichier.sans_fichier) ; en lecture seule, l'archive
// se fait en mémoire seulement.
void Charge_compte(std::uint8_t n);
// Un compte ajouté à la liste : son fichier, s'il existe déjà, n'est jamais
// remplacé par un compte neuf ; il est ouvert.
void Ouvre_compte_ajoute(std::uint8_t n);
// Le compte liste.compte : le registre et l'ancien fichier (qui devient la copie
// de secours) sont écrits à côté, et ne remplacent les fichiers qu'une fois tous
// deux complets et sur disque. Si l'écriture échoue, ou si le compte est en
// lecture seule et que le registre a changé, le registre va dans un fichier de
// sauvetage que le rapport d'arrêt nomme ; les anciens fichiers restent tels quels.
void Sauve_compte();

}  // namespace comptes
