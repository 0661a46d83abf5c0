// Les comptes hors du programme : CSV, QIF et journal (hledger, ledger). Les
// textes produits sont en page 437, comme tout texte du programme ; la sortie
// standard les rend en UTF-8.
#pragma once
#include <cstdint>
#include <vector>

#include "comptes/donnees/dates_completes.h"
#include "comptes/donnees/operation.h"
#include "ecran/ecran.h"

namespace comptes {

struct COMPTE_EXPORTE {
    std::uint8_t numero = 1;
    ecran::TEXTE nom;
    std::vector<OPERATION> operations;  // la première est le report quand sa catégorie le dit
};

// CSV_FR : ce qu'un tableur réglé en français ouvre en nombres et en dates (« ; »,
// virgule décimale, jj/mm/aaaa) ; il sort en UTF-8 avec sa marque d'ordre.
enum class FORMAT_EXPORT { CSV, CSV_FR, QIF, LEDGER };

struct OPTIONS_EXPORT {
    ecran::TEXTE devise;  // au journal, après chaque montant (EUR) ; vide : aucune
};

ecran::TEXTE Exporte_csv(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour, bool francais = false);
ecran::TEXTE Exporte_qif(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour);
ecran::TEXTE Exporte_ledger(const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour,
                            const ecran::TEXTE& devise = {});
ecran::TEXTE Exporte(FORMAT_EXPORT format, const std::vector<COMPTE_EXPORTE>& comptes, int annee_du_jour,
                     const OPTIONS_EXPORT& options = {});

// Outils communs aux formats.
namespace exporte {

// Signé, point décimal, deux décimales, sans blancs : -12.50.
ecran::TEXTE Montant_point(double valeur);
// Sans blancs autour ; les octets de commande deviennent des blancs (rien de brut
// ne sort vers un fichier ou un terminal).
ecran::TEXTE Propre(const ecran::TEXTE& texte);
// La date de l'opération, ou à défaut celle de la précédente lisible.
DATE_COMPLETE Date_ou_precedente(const OPERATION& op, int annee_du_jour, DATE_COMPLETE& precedente);
// Le report : la première opération du compte, de catégorie « Report ».
bool Est_report(const COMPTE_EXPORTE& compte, std::size_t indice);
// Le type puis les notes, séparés d'un blanc.
ecran::TEXTE Type_et_notes(const OPERATION& op);
// Une cellule de tableur qu'un tableur prendrait pour une formule (=, +, -, @, tabulation,
// retour) est précédée d'une apostrophe ; les montants ne passent pas par là.
ecran::TEXTE Garde_formule(const ecran::TEXTE& cellule);

}  // namespace exporte

}  // namespace comptes
