// Fichiers du DOS : noms cherchés sans égard à la casse dans le dossier courant,
// chaque opération rendant le code d'erreur du DOS (0 : réussi).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pc {

// Codes rendus.
constexpr int DOS_OK = 0;
constexpr int DOS_FICHIER_INTROUVABLE = 2;
constexpr int DOS_CHEMIN_INTROUVABLE = 3;
constexpr int DOS_ACCES_REFUSE = 5;
constexpr int DOS_LECTURE_COURTE = 100;   // enregistrement incomplet en lecture
constexpr int DOS_ECRITURE_COURTE = 101;  // enregistrement incomplet en écriture (disque plein)

enum class MODE_DOS { LECTURE, ECRITURE, LECTURE_ECRITURE };

using FICHIER_DOS = int;  // poignée, -1 : aucune
constexpr FICHIER_DOS AUCUN_FICHIER = -1;

// nom en page 437, sans dossier : un nom qui contient "/" ou "\" est refusé (code 3).
int Dos_ouvre(std::string_view nom, MODE_DOS mode, FICHIER_DOS& fichier);
int Dos_cree(std::string_view nom, FICHIER_DOS& fichier);  // crée ou vide
int Dos_lit(FICHIER_DOS fichier, void* tampon, std::size_t taille, std::size_t& lus);
int Dos_ecrit(FICHIER_DOS fichier, const void* tampon, std::size_t taille);
int Dos_ferme(FICHIER_DOS fichier);

}  // namespace pc
