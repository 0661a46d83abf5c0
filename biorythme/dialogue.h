// Le dialogue sur l'écran texte : titre, saisie des deux dates, rapport.
#pragma once
#include <cstdint>

#include "biorythme/calendrier.h"

namespace biorythme {

// Efface l'écran et dessine le cadre du titre et les deux invites.
void Ecran_titre();

// Saisissent une date jj/mm/aaaa sous l'invite de la ligne 14 ou 16.
DATE Lit_naissance();
DATE Lit_examen();

// Écrit les numéros des deux jours, leurs noms et l'écart (lignes 18 à 22), attend une
// touche et rend l'écart en jours.
std::int32_t Rapport(const DATE& naissance, const DATE& examen);

}  // namespace biorythme
