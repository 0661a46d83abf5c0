// Les totaux du compte ouvert (F4) : par catégorie ou par mois, chacun avec son
// nombre d'opérations, et la ligne de total qui vaut le Solde Net.
#pragma once
#include <span>
#include <vector>

#include "comptes/donnees/operation.h"
#include "ecran/ecran.h"

namespace comptes {

struct LIGNE_CUMUL {
    ecran::TEXTE libelle;  // page 437
    int nombre = 0;
    double total = 0;
};

// Les plus gros totaux d'abord (en valeur absolue : dépenses et recettes se
// voient de même), puis par libellé ; la catégorie vide est « (sans catégorie) ».
std::vector<LIGNE_CUMUL> Cumul_par_categorie(std::span<const OPERATION> operations);
// Le plus ancien mois d'abord ; les dates illisibles en tête, à part.
std::vector<LIGNE_CUMUL> Cumul_par_mois(std::span<const OPERATION> operations, int annee_du_jour);
// Toutes les opérations : leur nombre et le Solde Net.
LIGNE_CUMUL Ligne_total(std::span<const OPERATION> operations);

}  // namespace comptes
