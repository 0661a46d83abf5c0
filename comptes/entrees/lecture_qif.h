// QIF de banque ou de carte (!Type:Bank, !Type:CCard) : D date, T ou U montant, N numéro,
// P tiers, M note, L catégorie, C marque, ^ fin d'opération. Plusieurs comptes
// (!Account) : celui nommé, ou le seul.
#pragma once
#include <string>
#include <variant>

#include "comptes/entrees/releve.h"

namespace comptes {

// texte déjà en UTF-8 ; compte vide : le fichier ne doit en tenir qu'un.
std::variant<RELEVE, ERREUR_RELEVE> Lit_qif(const std::string& texte, const std::string& compte, int annee_du_jour);

}  // namespace comptes
