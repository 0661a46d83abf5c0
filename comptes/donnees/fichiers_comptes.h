// Les fichiers d'un usager : noms des comptes, comptes, copies de secours.
#pragma once
#include <cstdint>
#include <string>

#include "comptes/donnees/operation.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/report.h"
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

// Plus grands que ces tailles, les fichiers ne sont pas lus (code 100) : un
// compte de plus de 500 opérations en laisse au plus 600 après l'archive.
constexpr std::uint64_t TAILLE_MAX_COMPTE = (MAX_OPERATIONS + SEUIL_ARCHIVE) * TAILLE_OPERATION;
constexpr std::uint64_t TAILLE_MAX_NOMS = 64 * 1024;
constexpr std::uint64_t TAILLE_MAX_ARCHIVE = 64 * 1024 * 1024;

// Le fichier entier d'une seule lecture ; 2 s'il n'existe pas, 100 s'il passe maximum.
int Lit_fichier(const ecran::TEXTE& nom, std::string& octets, std::uint64_t maximum = TAILLE_MAX_ARCHIVE);
// Le fichier entier écrit à côté, mis en place d'un seul coup ; rend le code du DOS
// et, en cas d'échec, laisse l'ancien tel quel. Neuf, il prend le propriétaire et
// les droits de modele (le compte dont il est fait).
int Remplace_fichier(const ecran::TEXTE& nom, const std::string& octets, const ecran::TEXTE& modele = {});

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
