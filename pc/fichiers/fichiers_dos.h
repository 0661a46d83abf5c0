// Fichiers du DOS : noms cherchés sans égard à la casse dans le dossier courant,
// chaque opération rendant le code d'erreur du DOS (0 : réussi).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>

#include "pc/fichiers/disque.h"

namespace pc {

// Codes rendus.
constexpr int DOS_OK = 0;
constexpr int DOS_FONCTION_INVALIDE = 1;
constexpr int DOS_FICHIER_INTROUVABLE = 2;
constexpr int DOS_CHEMIN_INTROUVABLE = 3;
constexpr int DOS_TROP_DE_FICHIERS = 4;
constexpr int DOS_ACCES_REFUSE = 5;
constexpr int DOS_POIGNEE_INVALIDE = 6;
constexpr int DOS_DEFAUT_ECRITURE = 29;
constexpr int DOS_DEFAUT_LECTURE = 30;
constexpr int DOS_VERROU_TENU = 33;     // ouvert ailleurs, ou verrou qui ne peut pas être pris
constexpr int DOS_DISQUE_PLEIN = 39;
constexpr int DOS_LECTURE_COURTE = 100;   // enregistrement incomplet en lecture
constexpr int DOS_ECRITURE_COURTE = 101;  // enregistrement incomplet en écriture (disque plein)
constexpr int DOS_LIEN_REFUSE = 120;      // lien posé par un autre, ou vers le fichier d'un autre

using FICHIER_DOS = int;  // poignée, -1 : aucune
constexpr FICHIER_DOS AUCUN_FICHIER = -1;

// Noms en page 437, sans dossier : un nom qui contient "/", "\" ou l'octet 0 est
// refusé (code 3, celui d'un chemin introuvable) ; il ne sort donc jamais du
// dossier courant. Un nom existant est retrouvé quelle que soit sa casse (ABC.BIB
// pour abc.bib) ; un nom nouveau est créé en UTF-8 tel qu'il est tapé.
int Dos_ouvre(std::string_view nom, MODE_DOS mode, FICHIER_DOS& fichier);
// Pour lire un fichier entier : ouvert en lecture, avec sa taille et, si ecriture, ce que
// rendrait Dos_ecriture_possible ; la graphie exacte d'un seul essai, le dossier parcouru
// seulement si elle n'y est pas.
int Dos_ouvre_lecture(std::string_view nom, FICHIER_DOS& fichier, std::uint64_t& taille, int* ecriture = nullptr);
int Dos_cree(std::string_view nom, FICHIER_DOS& fichier);  // crée ou vide

// En lecture, un fichier livré avec un programme : le dossier courant d'abord, puis
// le dossier de données où le programme est installé.
int Dos_ouvre_donnee(std::string_view programme, std::string_view nom, FICHIER_DOS& fichier);

// Écriture à côté : le fichier nommé reste tel quel jusqu'à Dos_ferme, qui met
// le nouveau contenu sur disque puis le met à sa place d'un seul coup. Un
// fichier nommé en lecture seule est refusé d'emblée (code 5). Un fichier neuf
// prend le propriétaire et les droits de modele, le fichier dont il est fait
// (une copie, une archive ou un relevé d'un compte), s'il est là.
int Dos_cree_a_cote(std::string_view nom, FICHIER_DOS& fichier, std::string_view modele = {});

// Ferme ensemble des fichiers écrits à côté : tous mis sur disque d'abord, puis
// mis en place dans l'ordre donné. Si l'un échoue avant, aucun n'est mis en place
// et tous sont jetés ; en_echec dit lequel.
int Dos_ferme_ensemble(std::span<const FICHIER_DOS> fichiers, std::size_t& en_echec);

// Présent dans le dossier, qu'on puisse l'écrire ou non.
bool Dos_present(std::string_view nom);
// 0 si le fichier nommé, présent ou à créer, pourra être écrit à sa place ; 5 pour
// un fichier, un dossier ou un système de fichiers en lecture seule.
int Dos_ecriture_possible(std::string_view nom);

// Verrou consultatif d'un nom (un usager) : fichier caché ".NOM.verrou" en
// capitales, donc le même pour abc et ABC. Tenu par un autre processus, ou qui ne
// peut pas être pris : 33, et detenteur dit lequel (-1 : inconnu). Dans un
// dossier où rien ne peut s'écrire : 5, sans verrou. Il meurt avec le
// processus. Créé par root, il est au propriétaire de modele ; attendre : dort
// jusqu'à ce que l'autre le lâche.
using VERROU_DOS = int;
constexpr VERROU_DOS AUCUN_VERROU = -1;
int Dos_verrouille(std::string_view nom, VERROU_DOS& verrou, long& detenteur, std::string_view modele = {},
                   bool attendre = false);
// Le verrou tient-il toujours le fichier ".NOM.verrou" (ni effacé ni remplacé) ?
bool Dos_verrou_en_place(std::string_view nom, VERROU_DOS verrou);
void Dos_deverrouille(VERROU_DOS& verrou);

// Le contenu d'un fichier qui n'a pas pu être écrit, mis à l'abri hors du dossier
// courant (dossier d'état de l'utilisateur) ; chemin, en UTF-8, dit où.
int Dos_sauvetage(std::string_view nom, std::string_view octets, std::string& chemin);

// Bloc : lus peut rester en deçà de taille en fin de fichier, sans erreur.
int Dos_lit(FICHIER_DOS fichier, void* tampon, std::size_t taille, std::size_t& lus);
// Enregistrement : incomplet, c'est le code 100.
int Dos_lit_enregistrement(FICHIER_DOS fichier, void* tampon, std::size_t taille);
// Ligne de texte sans sa fin (CR LF ou LF) ; fin vraie quand il n'y en avait plus.
// Ctrl+Z termine le texte, comme sous DOS.
int Dos_lit_ligne(FICHIER_DOS fichier, std::string& ligne, bool& fin);
// Vrai quand la position de lecture a atteint la longueur du fichier.
int Dos_fin(FICHIER_DOS fichier, bool& fin);
// Longueur du fichier en octets.
int Dos_taille(FICHIER_DOS fichier, std::uint64_t& taille);

// Enregistrement : écrit en entier ou code 101.
int Dos_ecrit(FICHIER_DOS fichier, const void* tampon, std::size_t taille);
// Bloc : ecrits dit combien sont passés ; un disque plein n'est pas une erreur ici.
int Dos_ecrit_bloc(FICHIER_DOS fichier, const void* tampon, std::size_t taille, std::size_t& ecrits);

int Dos_ferme(FICHIER_DOS fichier);
// Ferme sans rien remplacer : un fichier écrit à côté est jeté.
void Dos_abandonne(FICHIER_DOS fichier);
// Abandonne tout ce qui est ouvert (avant un arrêt sur erreur).
void Dos_abandonne_tout();

}  // namespace pc
