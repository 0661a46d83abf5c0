/*
 * Groups operations by category or by month, counting each group and summing its amounts, and
 * builds one grand-total line. Both groupings fill a map through the same Ajoute helper, then move
 * its entries into a vector. Nothing is kept between calls: the caller supplies the operations and
 * the current year.
 */
#include "comptes/donnees/cumul.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "comptes/donnees/dates_completes.h"
#include "comptes/donnees/trois_soldes.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

using ecran::TEXTE;

constexpr const char* MOIS[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

void Ajoute(LIGNE_CUMUL& ligne, const OPERATION& op) {
    ++ligne.nombre;
    ligne.total += op.Montant();
}

}  // namespace

std::vector<LIGNE_CUMUL> Cumul_par_categorie(std::span<const OPERATION> operations) {
    std::map<TEXTE, LIGNE_CUMUL> par_nom;
    for (const OPERATION& op : operations) {
        TEXTE nom = ecran::Sans_blancs_droite(op.categorie.Texte());
        // Empty and all-blank categories share this label and so form a single group.
        if (nom.empty()) nom = pc::Cp437("(sans catégorie)");
        LIGNE_CUMUL& ligne = par_nom[nom];
        ligne.libelle = nom;
        Ajoute(ligne, op);
    }
    std::vector<LIGNE_CUMUL> lignes;
    for (auto& [nom, ligne] : par_nom) lignes.push_back(std::move(ligne));
    // The map yields labels in ascending order and the stable sort keeps that order on ties: -50
    // and 50 weigh the same, so their labels decide.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const LIGNE_CUMUL& a, const LIGNE_CUMUL& b) { return std::fabs(a.total) > std::fabs(b.total); });
    return lignes;
}

std::vector<LIGNE_CUMUL> Cumul_par_mois(std::span<const OPERATION> operations, int annee_du_jour) {
    // Clé an * 12 + mois ; -1 pour les dates illisibles, qui passent ainsi devant.
    std::map<int, LIGNE_CUMUL> par_mois;
    for (const OPERATION& op : operations) {
        const auto date = Date_complete(op.date.Texte(), annee_du_jour);
        // Month minus one keeps keys consecutive across a year end: 12/2025 gives 24311, 01/2026
        // gives 24312.
        const int cle = date ? date->an * 12 + date->mois - 1 : -1;
        LIGNE_CUMUL& ligne = par_mois[cle];
        if (ligne.libelle.empty())
            ligne.libelle = date ? pc::Cp437(MOIS[date->mois - 1]) + " " + std::to_string(date->an)
                                 : pc::Cp437("(date illisible)");
        Ajoute(ligne, op);
    }
    std::vector<LIGNE_CUMUL> lignes;
    for (auto& [cle, ligne] : par_mois) lignes.push_back(std::move(ligne));
    return lignes;
}

LIGNE_CUMUL Ligne_total(std::span<const OPERATION> operations) {
    // The net comes from Soldes_de, not from adding up the groups.
    return {pc::Cp437("Total (Solde Net)"), static_cast<int>(operations.size()), Soldes_de(operations).net};
}

}  // namespace comptes
