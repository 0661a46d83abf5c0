// Ce que les banques écrivent : montants à la française, dates, encodages, types
// d'opération ; et l'opération du registre qu'une ligne de relevé devient.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "comptes/donnees/operation.h"
#include "comptes/entrees/releve.h"

namespace comptes {

enum class ENCODAGE { AUTO, UTF8, CP1252, LATIN9 };
std::optional<ENCODAGE> Encodage_nomme(std::string_view nom);  // utf8, cp1252, latin9, latin1
const char* Nom_encodage(ENCODAGE e);

// En UTF-8, sans marque d'ordre ; AUTO : UTF-8 s'il est valide, sinon CP1252.
std::string Vers_utf8(std::string_view octets, ENCODAGE encodage, ENCODAGE* reconnu = nullptr);

// « 1 234,56 », « 1.234,56 », « -12.50 », « 12,50- », « +3 € » : en centimes ; rien si
// ce n'est pas un montant (plus de deux décimales comprises).
std::optional<std::int64_t> Lit_centimes(std::string_view texte);
// jj/mm/aaaa, jj/mm/aa, aaaa-mm-jj (et jj-mm-aaaa, jj.mm.aaaa), au calendrier.
std::optional<DATE_COMPLETE> Lit_date(std::string_view texte, int annee_du_jour);

// Le libellé d'une banque (« CB CARREFOUR », « CHQ 1234567 », « PRLV SEPA EDF ») : son
// type en tête ramené à deux lettres, un numéro de chèque, le reste pour le tiers.
void Separe_libelle(LIGNE_BANQUE& ligne, const std::string& libelle);

// L'opération du registre : textes translittérés en page 437 et coupés à leurs largeurs,
// date jj/mm/aa, la marque donnée.
OPERATION Vers_operation(const LIGNE_BANQUE& ligne, char marque);

// Un texte en page 437 sans blancs autour, pour comparer et écrire.
std::string Nettoie(std::string_view utf8);

}  // namespace comptes
