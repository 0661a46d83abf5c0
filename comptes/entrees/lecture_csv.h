// Le CSV d'une banque française : « ; » ou « , », virgule décimale, lignes d'en-tête
// avant les titres, débit et crédit séparés ou un montant signé, un solde peut-être.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "comptes/entrees/releve.h"
#include "comptes/entrees/textes_banque.h"

namespace comptes {

// ETAT : ouverte, pointee, rapprochee (nos propres exports).
enum class COLONNE { IGNOREE, DATE, LIBELLE, DEBIT, CREDIT, MONTANT, SOLDE, NUMERO, TYPE, NOTES, CATEGORIE, ETAT };

// Ce qui décrit la mise en page d'une banque ; ce qui n'est pas donné se devine.
struct REGLAGES_CSV {
    std::vector<COLONNE> colonnes;  // vide : d'après la ligne des titres
    char separateur = 0;            // 0 : « ; », « , » ou tabulation, d'après les titres
    ENCODAGE encodage = ENCODAGE::AUTO;
    int saute = -1;                 // lignes avant les données (titres compris) ; -1 : jusqu'aux titres
};

// « date,libelle,-,debit,credit » ; rien si un nom est inconnu ou qu'il manque la date
// ou tout montant.
std::optional<std::vector<COLONNE>> Lit_colonnes(const std::string& texte);
std::string Texte_colonnes(const std::vector<COLONNE>& colonnes);

// Les réglages devinés sont rendus complets dans reglages, pour être retenus.
std::variant<RELEVE, ERREUR_RELEVE> Lit_csv(const std::string& octets, REGLAGES_CSV& reglages, int annee_du_jour);

}  // namespace comptes
