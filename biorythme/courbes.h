// Le graphique des trois cycles sur les 31 jours qui suivent la date d'examen.
#pragma once
#include <cstdint>

#include "biorythme/calendrier.h"

namespace biorythme {

// Dessine le graphique, attend N, E ou F (minuscules admises), ferme le graphique et rend
// la touche en majuscule. Sans graphique possible, le programme s'arrête avec le statut 1.
// Le dessin seul, le graphique laissé ouvert.
void Dessine_biorythme(const DATE& examen, std::int32_t nombre_jours, bool bissextile);

char Trace_biorythme(const DATE& examen, std::int32_t nombre_jours, bool bissextile);

}  // namespace biorythme
