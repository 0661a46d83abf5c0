// Une opération : 75 octets, en mémoire comme sur disque.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "comptes/donnees/reel6.h"
#include "ecran/ecran.h"

namespace comptes {

// Texte de capacité fixe précédé de sa longueur ; seuls les premiers caractères
// comptent, les octets derrière peuvent contenir n'importe quoi.
template <std::size_t CAPACITE>
struct CHAMP_TEXTE {
    std::uint8_t longueur = 0;
    char caracteres[CAPACITE]{};

    // Une longueur enregistrée au-delà de la capacité se lit comme la capacité.
    ecran::TEXTE Texte() const {
        return ecran::TEXTE(caracteres, longueur < CAPACITE ? longueur : CAPACITE);
    }
    // Coupé à la capacité ; des zéros derrière.
    void Fixe(const ecran::TEXTE& texte) {
        longueur = static_cast<std::uint8_t>(texte.size() < CAPACITE ? texte.size() : CAPACITE);
        for (std::size_t k = 0; k < CAPACITE; ++k) caracteres[k] = k < longueur ? texte[k] : '\0';
    }
};

constexpr char MARQUE_AUCUNE = ' ';
constexpr char DRAPEAU_SUITE = '*';

struct OPERATION {
    REEL6 montant;
    CHAMP_TEXTE<8> date;  // jj/mm/aa
    CHAMP_TEXTE<7> numero;
    CHAMP_TEXTE<2> type;
    CHAMP_TEXTE<10> categorie;
    CHAMP_TEXTE<20> tiers;
    CHAMP_TEXTE<13> notes;
    CHAMP_TEXTE<2> verif;  // la marque, puis le drapeau de suite

    double Montant() const { return Decode_reel6(montant); }
    void Fixe_montant(double valeur) { montant = Code_reel6(valeur); }

    // La marque (blanc, X ou @) se lit à sa place, quelle que soit la longueur.
    char Marque() const { return verif.caracteres[0]; }
    char Drapeau() const { return verif.caracteres[1]; }
    // Toute valeur écrite de verif a deux caractères.
    void Fixe_marque(char marque) { verif.longueur = 2; verif.caracteres[0] = marque; }
    void Fixe_drapeau(char drapeau) { verif.longueur = 2; verif.caracteres[1] = drapeau; }

    // L'année d'une opération : les caractères 7 et 8 de sa date, lus en place, sans
    // texte construit (l'ouverture la demande à chaque enregistrement).
    std::string_view Annee() const {
        const std::size_t longueur = date.longueur < sizeof date.caracteres ? date.longueur : sizeof date.caracteres;
        return longueur > 6 ? std::string_view(date.caracteres + 6, longueur - 6) : std::string_view();
    }
};

constexpr std::size_t TAILLE_OPERATION = 75;
static_assert(sizeof(OPERATION) == TAILLE_OPERATION);
static_assert(offsetof(OPERATION, date) == 6 && offsetof(OPERATION, numero) == 15 &&
              offsetof(OPERATION, type) == 23 && offsetof(OPERATION, categorie) == 26 &&
              offsetof(OPERATION, tiers) == 37 && offsetof(OPERATION, notes) == 58 &&
              offsetof(OPERATION, verif) == 72);

// Montant nul, textes vides, verif à deux blancs.
void Vide(OPERATION& operation);

// Ramène à la capacité toute longueur lue trop grande, pour qu'aucun lecteur du
// registre ne déborde de son champ.
void Borne_longueurs(OPERATION& operation);
// Toutes d'une passe, sans appel par opération (l'ouverture d'un compte entier). Rend
// vrai si rien n'était à borner et si toutes ont la date de la même longueur et des
// mêmes deux derniers caractères que la première : une seule année, octet pour octet.
bool Borne_longueurs(std::span<OPERATION> operations);

}  // namespace comptes
