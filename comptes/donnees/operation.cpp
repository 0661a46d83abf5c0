#include "comptes/donnees/operation.h"

#include <cstring>

namespace comptes {

void Vide(OPERATION& operation) {
    operation = OPERATION{};
    operation.verif.Fixe("  ");
}

namespace {
template <std::size_t N>
void Borne(CHAMP_TEXTE<N>& champ) {
    champ.longueur = champ.longueur > N ? static_cast<std::uint8_t>(N) : champ.longueur;
}
}  // namespace

void Borne_longueurs(OPERATION& operation) {
    Borne(operation.date);
    Borne(operation.numero);
    Borne(operation.type);
    Borne(operation.categorie);
    Borne(operation.tiers);
    Borne(operation.notes);
    Borne(operation.verif);
}

namespace {

// Les octets de longueur, en trois tranches de 16 prises à ces places.
using TRANCHE = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t TRANCHES[] = {6, 22, 58};
static_assert(offsetof(OPERATION, date) >= 6 && offsetof(OPERATION, numero) < 22 &&
              offsetof(OPERATION, type) >= 22 && offsetof(OPERATION, tiers) < 38 &&
              offsetof(OPERATION, notes) >= 58 && offsetof(OPERATION, verif) < 74);
static_assert(offsetof(OPERATION, date) + sizeof(OPERATION::date) <= TRANCHES[0] + 16);

}  // namespace

// Le plus grand de chaque octet sur toutes les opérations d'abord, sans branche : une
// longueur y dépasse sa capacité seulement si celle d'une opération la dépasse. Le cas
// courant (rien à borner) coûte trois maxima par opération au lieu de sept comparaisons.
// Dans la même passe, ce qui diffère de la première sur la longueur de la date et ses
// deux derniers caractères : l'ouverture y voit d'un coup si tout est d'une seule année.
bool Borne_longueurs(std::span<OPERATION> operations) {
    if (operations.empty()) return true;
    TRANCHE a{}, b{}, c{}, ecart{};
    TRANCHE premiere;
    std::memcpy(&premiere, reinterpret_cast<const unsigned char*>(operations.data()) + TRANCHES[0], sizeof premiere);
    const auto charge = [](const unsigned char* octets) {
        TRANCHE t;
        std::memcpy(&t, octets, sizeof t);
        return t;
    };
    for (const OPERATION& operation : operations) {
        const auto* octets = reinterpret_cast<const unsigned char*>(&operation);
        const TRANCHE t = charge(octets + TRANCHES[0]), u = charge(octets + TRANCHES[1]), v = charge(octets + TRANCHES[2]);
        a = a > t ? a : t;
        b = b > u ? b : u;
        c = c > v ? c : v;
        ecart |= t ^ premiere;
    }
    unsigned char maxima[sizeof(OPERATION)]{};
    std::memcpy(maxima + TRANCHES[0], &a, sizeof a);
    std::memcpy(maxima + TRANCHES[1], &b, sizeof b);
    std::memcpy(maxima + TRANCHES[2], &c, sizeof c);
    OPERATION plus_grande, bornee;
    std::memcpy(&plus_grande, maxima, sizeof maxima);
    bornee = plus_grande;
    Borne_longueurs(bornee);
    if (std::memcmp(&bornee, &plus_grande, sizeof bornee) != 0) {
        for (OPERATION& operation : operations) Borne_longueurs(operation);
        return false;
    }
    constexpr std::size_t LONGUEUR = offsetof(OPERATION, date) - TRANCHES[0];
    constexpr std::size_t ANNEE = LONGUEUR + 1 + 6;
    return (ecart[LONGUEUR] | ecart[ANNEE] | ecart[ANNEE + 1]) == 0;
}

}  // namespace comptes
