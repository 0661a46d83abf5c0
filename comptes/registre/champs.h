// Les champs d'une opération vus comme des textes : ce que montre une ligne du
// registre et ce que range l'éditeur.
#pragma once
#include "comptes/donnees/donnees.h"
#include "ecran/ecran.h"

namespace comptes {

constexpr std::size_t LARGEUR_MONTANT = 9;

enum class CHAMP { DATE, MONTANT, TYPE, NUMERO, CATEGORIE, TIERS, NOTES, MARQUE };

// Le texte du champ : le texte rangé, le montant en texte de neuf, la marque seule.
ecran::TEXTE Texte_champ(const OPERATION& op, CHAMP champ);

// Range un texte saisi selon la règle du champ.
void Range_champ(OPERATION& op, CHAMP champ, const ecran::TEXTE& texte);

// Un montant dans sa colonne de neuf : plus large, il ne déborderait sur le cadre et les
// colonnes voisines, et se montre "*********".
ecran::TEXTE Montant_a_l_ecran(double montant);

double Montant(const OPERATION& op);
char Marque(const OPERATION& op);           // octet 73, quelle que soit la longueur
void Fixe_marque(OPERATION& op, char marque);  // verif := marque suivie d'un blanc
bool Porte_fanion(const OPERATION& op);
void Fixe_fanion(OPERATION& op, bool fanion);

}  // namespace comptes
