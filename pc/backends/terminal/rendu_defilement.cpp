#include "pc/backends/terminal/rendu_defilement.h"

#include <algorithm>
#include <cstdlib>

#include "pc/backends/terminal/rendu_deplacement.h"

namespace pc::terminal {
namespace {

constexpr std::size_t CANDIDATS_MAX = 6;

int Cases_egales(const std::uint32_t* a, const std::uint32_t* b) {
    int n = 0;
    for (int c = 0; c < COLONNES; ++c) n += a[c] == b[c];
    return n;
}

struct CANDIDAT {
    DEFILEMENT d;
    int gain;
};

// Pour un décalage : chaque suite de lignes cibles plus proches de la ligne montrée décalée
// que de celle en place (une ligne déplacée puis retouchée, comme la ligne courante).
void Suites(const ETAT_TERMINAL& e, const std::array<std::uint32_t, CASES>& cible, int decalage,
            std::vector<CANDIDAT>& candidats) {
    const int n = std::abs(decalage);
    int debut = -1, gain = 0;
    auto clot = [&](int fin) {
        if (debut < 0) return;
        if (gain > 0) {
            DEFILEMENT d = decalage > 0 ? DEFILEMENT{debut, fin + n, n, true} : DEFILEMENT{debut - n, fin, n, false};
            candidats.push_back({d, gain});
        }
        debut = -1;
        gain = 0;
    };
    for (int i = 0; i < LIGNES_AFFICHEES; ++i) {
        const int source = i + decalage;
        if (source < 0 || source >= LIGNES_AFFICHEES) {
            clot(i - 1);
            continue;
        }
        const int decalee = Cases_egales(&cible[i * COLONNES], &e.ombre[source * COLONNES]);
        const int en_place = Cases_egales(&cible[i * COLONNES], &e.ombre[i * COLONNES]);
        if (decalee <= en_place && decalee < COLONNES) {
            clot(i - 1);
            continue;
        }
        if (debut < 0) debut = i;
        gain += decalee - en_place;
    }
    clot(LIGNES_AFFICHEES - 1);
}

// L'ombre suit le terminal : les lignes glissent, celles libérées prennent le fond courant
// là où le terminal efface ainsi (bce), sinon elles sont inconnues.
void Decale_ombre(const CAPACITES& k, ETAT_TERMINAL& e, const DEFILEMENT& d) {
    auto ligne = [&](int l) { return e.ombre.begin() + l * COLONNES; };
    if (d.vers_le_haut) std::copy(ligne(d.haut + d.n), ligne(d.bas + 1), ligne(d.haut));
    else std::copy_backward(ligne(d.haut), ligne(d.bas + 1 - d.n), ligne(d.bas + 1));
    const int libre = d.vers_le_haut ? d.bas + 1 - d.n : d.haut;
    const std::uint32_t vide =
        k.mouvements.fond_efface && e.attribut >= 0 ? Case_vide_de_fond(e.attribut) : CASE_INCONNUE;
    std::fill(ligne(libre), ligne(libre + d.n), vide);
}

std::string Plus_court(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return b.size() < a.size() ? b : a;
}

// n index (ou index inverses) : répétés ou en une forme à paramètre.
std::string Index(const std::string& un, const FORMAT& format, int n) {
    std::string repete;
    if (!un.empty())
        for (int i = 0; i < n; ++i) repete += un;
    return Plus_court(repete, format.empty() ? std::string() : format(n));
}

// Par la région de défilement : index en bas de la région, ou index inverse en haut.
std::string Par_region(const CAPACITES& k, ETAT_TERMINAL e, const DEFILEMENT& d) {
    const MOUVEMENTS& m = k.mouvements;
    if (m.region.empty() || m.region_entiere.empty()) return {};
    std::string index = d.vers_le_haut ? Index(m.index, m.index_n, d.n) : Index(m.index_inverse, m.index_inverse_n, d.n);
    if (index.empty()) return {};
    std::string s = m.region(d.haut, d.bas);
    e.ligne = -1;  // le curseur part on ne sait où
    s += Deplacement(k, e, d.vers_le_haut ? d.bas : d.haut, 0);
    return s + index + m.region_entiere;
}

// Par suppression puis insertion de lignes : ce qui est sous la région reste en place.
std::string Par_lignes(const CAPACITES& k, ETAT_TERMINAL e, const DEFILEMENT& d) {
    const MOUVEMENTS& m = k.mouvements;
    if (m.insere_lignes.empty() || m.supprime_lignes.empty()) return {};
    const int ote = d.vers_le_haut ? d.haut : d.bas + 1 - d.n;
    const int ajoute = d.vers_le_haut ? d.bas + 1 - d.n : d.haut;
    std::string s = Deplacement(k, e, ote, 0) + m.supprime_lignes(d.n);
    e.ligne = ote;
    e.colonne = -1;
    s += Deplacement(k, e, ajoute, 0) + m.insere_lignes(d.n);
    return s;
}

}  // namespace

std::vector<DEFILEMENT> Defilements_candidats(const ETAT_TERMINAL& e, const std::array<std::uint32_t, CASES>& cible) {
    std::vector<CANDIDAT> candidats;
    for (int n = 1; n < LIGNES_AFFICHEES; ++n) {
        Suites(e, cible, n, candidats);
        Suites(e, cible, -n, candidats);
    }
    std::stable_sort(candidats.begin(), candidats.end(), [](const CANDIDAT& a, const CANDIDAT& b) { return a.gain > b.gain; });
    std::vector<DEFILEMENT> retenus;
    for (std::size_t i = 0; i < candidats.size() && i < CANDIDATS_MAX; ++i) retenus.push_back(candidats[i].d);
    return retenus;
}

std::string Defile(const CAPACITES& k, ETAT_TERMINAL& e, const DEFILEMENT& d) {
    std::string s = Plus_court(Par_region(k, e, d), Par_lignes(k, e, d));
    if (s.empty()) return s;
    Decale_ombre(k, e, d);
    e.ligne = e.colonne = -1;
    return s;
}

}  // namespace pc::terminal
