// Calculs sur les dates : numéro de jour, nom du jour, date en toutes lettres, longueur des mois.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace biorythme {

struct DATE {
    std::int16_t jour = 0, mois = 0, an = 0;
};

// En page 437 ; l'indice 0 sert aux mois hors de 1 à 12, dont le nom est vide.
constexpr std::array<std::string_view, 13> NOMS_MOIS = {
    "",     "Janvier", "F\x82vrier", "Mars",    "Avril",    "Mai",     "Juin",
    "Juillet", "Ao\x96t", "Septembre", "Octobre", "Novembre", "D\x82" "cembre"};

// Indice : numéro de jour modulo 7, 0 pour samedi.
constexpr std::array<std::string_view, 7> NOMS_JOURS = {"Samedi", "Dimanche", "Lundi",   "Mardi",
                                                        "Mercredi", "Jeudi", "Vendredi"};

// Compte de jours dont la différence donne l'écart entre deux dates (1er janvier de l'an 1 : 366).
std::int32_t Numero_jour(std::int16_t jour, std::int16_t mois, std::int16_t an);
std::string Nom_jour(std::int32_t numero);
std::string Date_en_clair(std::int16_t jour, std::int16_t mois, std::int16_t an);
// Un mois hors de 1 à 12 compte 31 jours.
int Jours_du_mois(std::int16_t mois, bool bissextile);
// Toute année divisible par 4, sans exception de siècle.
bool Bissextile(std::int16_t an);

}  // namespace biorythme
