// La ligne 25 le temps d'un message ou d'une question, puis telle qu'elle était.
#pragma once
#include <cstdint>
#include <string>

#include "comptes/registre/zone_ecran.h"

namespace comptes {

// La ligne 25 (cases et curseur), gardée pour être remise après un message ou une question.
using LIGNE_25 = ZONE_ECRAN;
inline LIGNE_25 Garde_ligne_25() { return ZONE_ECRAN(25, 25); }
inline void Remet_ligne_25(const LIGNE_25& gardee) { gardee.Remet(); }

// Le texte (UTF-8) centré sur toute la ligne 25, dans l'attribut donné.
void Ecrit_ligne_25(const std::string& utf8, std::uint8_t attribut);

// Un message sur la ligne 25 pour un moment : il s'efface au bout de deux secondes, ou
// dès qu'une touche attend (elle reste au clavier pour la suite).
void Message_momentane(const std::string& utf8);

// Une touche refusée : la sonnerie, et pourquoi, pour un moment.
void Refus(const std::string& utf8);

// La question sur la ligne 25 le temps de la réponse : lit les touches jusqu'à O, N
// (sans égard à la casse) ou Échap ; rend 'O', 'N' ou 27.
char Question_o_n_echap(const std::string& utf8);

}  // namespace comptes
