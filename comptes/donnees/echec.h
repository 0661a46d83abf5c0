// Arrêt sur l'échec d'une opération de fichier : rien n'est sauvé, le terminal
// est rendu, un court rapport nomme le code et le fichier, le code est le statut.
#pragma once
#include "ecran/ecran.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {

// Le fichier de compte a plus d'opérations que les 600 cases du registre.
constexpr int CODE_REGISTRE_PLEIN = 201;

// Description française d'un code.
ecran::TEXTE Texte_erreur(int code);
// « Erreur 2 (fichier introuvable) sur le fichier ABC.$1 », en page 437.
ecran::TEXTE Rapport_erreur(int code, const ecran::TEXTE& fichier);

// Les fichiers encore ouverts sont abandonnés : ceux écrits à côté sont jetés,
// l'ancien contenu reste en place.
[[noreturn]] void Echec(int code, const ecran::TEXTE& fichier);
// Même arrêt, le rapport suivi d'une précision : « ... sur le fichier ABC.$1 ; suite ».
[[noreturn]] void Echec(int code, const ecran::TEXTE& fichier, const ecran::TEXTE& suite);

}  // namespace comptes
