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

}  // namespace

// Le plus grand de chaque octet sur toutes les opérations d'abord, sans branche : une
// longueur y dépasse sa capacité seulement si celle d'une opération la dépasse. Le cas
// courant (rien à borner) coûte trois maxima par opération au lieu de sept comparaisons.
void Borne_longueurs(std::span<OPERATION> operations) {
    TRANCHE a{}, b{}, c{};
    const auto plus_grand = [](TRANCHE& m, const unsigned char* octets) {
        TRANCHE t;
        std::memcpy(&t, octets, sizeof t);
        m = m > t ? m : t;
    };
    for (const OPERATION& operation : operations) {
        const auto* octets = reinterpret_cast<const unsigned char*>(&operation);
        plus_grand(a, octets + TRANCHES[0]);
        plus_grand(b, octets + TRANCHES[1]);
        plus_grand(c, octets + TRANCHES[2]);
    }
    unsigned char maxima[sizeof(OPERATION)]{};
    std::memcpy(maxima + TRANCHES[0], &a, sizeof a);
    std::memcpy(maxima + TRANCHES[1], &b, sizeof b);
    std::memcpy(maxima + TRANCHES[2], &c, sizeof c);
    OPERATION plus_grande, bornee;
    std::memcpy(&plus_grande, maxima, sizeof maxima);
    bornee = plus_grande;
    Borne_longueurs(bornee);
    if (std::memcmp(&bornee, &plus_grande, sizeof bornee) == 0) return;
    for (OPERATION& operation : operations) Borne_longueurs(operation);
}

}  // namespace comptes
