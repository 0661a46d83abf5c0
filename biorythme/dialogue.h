// Le dialogue sur l'écran texte : titre, saisie des deux dates, rapport.
#pragma once
#include <cstdint>

#include "biorythme/calendrier.h"

namespace biorythme {

// Efface l'écran et dessine le cadre du titre et les deux invites.
void Ecran_titre();

// Saisissent une date jj/mm/aaaa sous l'invite de la ligne 14 ou 16 ; une date impossible,
// une naissance après l'examen gardé ou un examen avant la naissance est refusé avec un
// message au bout de la ligne.
DATE Lit_naissance(const DATE* examen = nullptr);
DATE Lit_examen(const DATE& naissance);

// La date gardée dans son champ, quand l'autre seule se saisit à nouveau.
void Montre_date(const DATE& date, bool naissance);

// Écrit les numéros des deux jours, leurs noms et l'écart (lignes 18 à 22), attend une
// touche et rend l'écart en jours.
std::int32_t Rapport(const DATE& naissance, const DATE& examen);

}  // namespace biorythme
