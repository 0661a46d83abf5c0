#include "comptes/donnees/historique.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "comptes/donnees/arrondi.h"
#include "ecran/ecran.h"

namespace comptes {
namespace {

using BLOC = std::vector<OPERATION>;

long long Centimes(double montant) { return Arrondi_entier(montant * 100.0); }

bool Est_report(const OPERATION& op) {
    return ecran::Majuscules(ecran::Sans_blancs_droite(op.categorie.Texte())) == "REPORT";
}

// Un bloc commence à chaque report.
std::vector<BLOC> Blocs(const std::vector<OPERATION>& archive) {
    std::vector<BLOC> blocs;
    for (const OPERATION& op : archive) {
        if (blocs.empty() || Est_report(op)) blocs.emplace_back();
        blocs.back().push_back(op);
    }
    return blocs;
}

// Le bloc dont le report et les montants, versés ensemble, donnent le report qui
// suit, à la date de sa dernière opération ; à défaut, le dernier écrit.
const BLOC* Bloc_menant_a(const std::vector<BLOC>& blocs, const OPERATION* suivant) {
    if (blocs.empty()) return nullptr;
    if (suivant != nullptr)
        for (auto b = blocs.rbegin(); b != blocs.rend(); ++b) {
            double total = 0;
            for (const OPERATION& op : *b) total += op.Montant();
            if (Centimes(total) == Centimes(suivant->Montant()) && b->back().date.Texte() == suivant->date.Texte())
                return &*b;
        }
    return &blocs.back();
}

bool Memes_octets(const OPERATION& a, const OPERATION& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Le compte commence par ce bloc tel quel : archivé à l'ouverture, mais le compte n'a pas
// été sauvé depuis (F2, lecture seule, arrêt) ; ces opérations y sont encore.
bool Encore_dans_le_compte(const BLOC& bloc, const std::vector<OPERATION>& compte) {
    if (bloc.size() > compte.size()) return false;
    for (std::size_t i = 0; i < bloc.size(); ++i)
        if (!Memes_octets(bloc[i], compte[i])) return false;
    return true;
}

}  // namespace

std::vector<OPERATION> Historique(const std::vector<std::vector<OPERATION>>& archives,
                                  const std::vector<OPERATION>& compte) {
    // Du plus récent au plus ancien : chaque bloc retenu donne le report à retrouver.
    std::vector<const BLOC*> retenus(archives.size(), nullptr);
    std::vector<std::vector<BLOC>> blocs(archives.size());
    const OPERATION* suivant = compte.empty() ? nullptr : &compte.front();
    for (std::size_t k = archives.size(); k-- > 0;) {
        blocs[k] = Blocs(archives[k]);
        const bool deja = std::any_of(blocs[k].begin(), blocs[k].end(),
                                      [&compte](const BLOC& b) { return Encore_dans_le_compte(b, compte); });
        if (deja) continue;  // le report à retrouver reste celui du compte
        retenus[k] = Bloc_menant_a(blocs[k], suivant);
        if (retenus[k] != nullptr) suivant = &retenus[k]->front();
    }
    std::vector<OPERATION> tout;
    auto ajoute = [&tout](const std::vector<OPERATION>& ops) {
        tout.insert(tout.end(), ops.begin() + (tout.empty() || ops.empty() ? 0 : 1), ops.end());
    };
    for (const BLOC* b : retenus)
        if (b != nullptr) ajoute(*b);
    ajoute(compte);
    return tout;
}

}  // namespace comptes
