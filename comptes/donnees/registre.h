// Le registre du compte ouvert et la liste des comptes de l'usager : une seule
// instance de chaque, pour toute la durée du programme.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "comptes/donnees/operation.h"
#include "ecran/ecran.h"

namespace comptes {

constexpr int MAX_OPERATIONS = 600;
constexpr int MAX_COMPTES = 10;
constexpr std::size_t CAPACITE_NOM = 8;  // usager et noms des comptes

struct REGISTRE {
    std::array<OPERATION, MAX_OPERATIONS> operations{};  // case i en operations[i - 1]
    std::int16_t nombre = 0;  // cases en service ; au-delà, ni montrées ni sauvées
};

struct LISTE_COMPTES {
    ecran::TEXTE usager;                              // vide au départ
    std::array<ecran::TEXTE, MAX_COMPTES> noms;       // nom k en noms[k - 1]
    std::int16_t nb_comptes = 0;
    std::uint8_t compte = 1;                          // le compte ouvert
};

// Ce que l'ouverture du compte a appris de son fichier.
struct ETAT_FICHIER {
    bool lecture_seule = false;  // rien ne sera écrit ; un registre changé ira en sauvetage
    bool sans_fichier = false;   // listé sans fichier : ouvert comme un compte neuf
    std::string image;           // en lecture seule : le registre tel qu'ouvert, en octets
};

extern REGISTRE registre;
extern ETAT_FICHIER etat_fichier;
extern LISTE_COMPTES liste;

// Case i du registre, de 1 à 600.
inline OPERATION& Operation(int i) { return registre.operations[static_cast<std::size_t>(i - 1)]; }
// Les opérations 1 à nombre, en place.
inline std::span<const OPERATION> Operations_tenues() {
    return {registre.operations.data(), static_cast<std::size_t>(registre.nombre)};
}

void Vide_operation(int i);

// Remet le registre et la liste à l'état du démarrage (essais, changement d'usager).
void Reinitialise_donnees();

}  // namespace comptes
