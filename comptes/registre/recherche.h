// La recherche de F5 : un texte cherché dans les champs d'une opération, sans
// égard à la casse ni aux accents (é, è, ê et E valent e).
#pragma once
#include <optional>

#include "comptes/donnees/operation.h"
#include "ecran/ecran.h"

namespace comptes {

// Minuscules sans accents, en page 437 : "Été" donne "ete".
ecran::TEXTE Sans_accents(const ecran::TEXTE& texte);

// Date, montant en texte, type, numéro, catégorie, tiers ou notes contient le texte.
bool Operation_contient(const OPERATION& op, const ecran::TEXTE& texte);

// La première opération qui le contient en partant de celle après depuis, en
// repassant par le début ; depuis elle-même en dernier. Rien sur un registre vide.
std::optional<int> Cherche(const ecran::TEXTE& texte, int depuis);

}  // namespace comptes
