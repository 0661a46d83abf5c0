#include "comptes/donnees/operation.h"

namespace comptes {

void Vide(OPERATION& operation) {
    operation = OPERATION{};
    operation.verif.Fixe("  ");
}

namespace {
template <std::size_t N>
void Borne(CHAMP_TEXTE<N>& champ) {
    if (champ.longueur > N) champ.longueur = N;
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

}  // namespace comptes
