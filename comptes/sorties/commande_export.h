// La ligne de commande de comptes : la liste des comptes d'un usager et leur
// export. Rien n'est écrit sur le disque ; tout est lu par les fichiers du DOS,
// les noms se retrouvent donc quelle que soit leur casse.
#pragma once
#include <string>
#include <vector>

#include "pc/programme/ligne_commande.h"

namespace comptes {

// Statut d'un usage fautif (message court sur la sortie d'erreur).
constexpr int STATUT_USAGE = pc::STATUT_USAGE;
// La sortie n'a pas pu être écrite en entier (disque plein) : EX_IOERR de sysexits.
constexpr int STATUT_SORTIE_INCOMPLETE = 74;

// Vrai pour --liste et --exporte : le reste de la ligne leur appartient.
bool Est_commande_export(const std::string& premier);

// Les arguments après le nom du programme, en UTF-8 ; rend le statut. Un compte
// illisible finit comme dans le programme : rapport du DOS et son code.
int Commande_export(const std::vector<std::string>& arguments);

}  // namespace comptes
