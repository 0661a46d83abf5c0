// L'opération de report (case 1) et l'archive de l'année la plus ancienne.
#pragma once
#include <cstdint>
#include <string_view>

#include "ecran/ecran.h"

namespace comptes {

constexpr int SEUIL_ARCHIVE = 500;

// Deux chiffres d'année + ".$" + n (93.$1) : sans nom d'usager.
ecran::TEXTE Nom_archive(std::string_view annee, std::uint8_t n);

// Un nom d'usager de deux chiffres nommerait aussi des archives : refusé pour
// un usager nouveau.
bool Nom_d_archive(const ecran::TEXTE& usager);
// L'archive de cette année serait un fichier de compte (de l'usager nommé par
// ces deux chiffres, lui-même ou un autre) : elle n'est pas écrite, le compte
// s'ouvre sans archiver.
bool Archive_serait_un_compte(std::string_view annee);

// Registre d'un compte neuf : la seule opération de report, datée du jour.
void Nouveau_compte();

// Après lecture de la case i : tant que coupure vaut 0, la fixe à i - 1 dès que
// l'année de la case i diffère de celle de la case 2.
void Suit_annee(int i, std::int16_t& coupure);

// Cases 1 à coupure vers l'archive de l'année de la case coupure, montants
// versés dans le report, cases suivantes jusqu'à 500 redescendues ; rend le
// nouveau compteur (la case où va l'opération en cours de lecture). Sans ecrire,
// le report se fait en mémoire seulement (compte en lecture seule).
// L'archive n'efface jamais ce qu'elle tient déjà (un autre usager, une autre
// fois) : les cases s'ajoutent à la suite, sauf si elle les tient déjà telles quelles.
int Archive_annee(std::int16_t coupure, std::uint8_t n, bool ecrire = true);

}  // namespace comptes
