// Alt+Retour arrière (ou Ctrl+F puis U) : le dernier changement du registre défait, puis
// celui d'avant, jusqu'à la dernière sauvegarde.
#pragma once
#include <string>

#include "comptes/registre/registre_ecran.h"

namespace comptes {

// Le registre tel qu'il est à la construction ; Retiens le garde pour Annule si le
// changement fait depuis a changé quelque chose.
class AVANT_CHANGEMENT {
public:
    AVANT_CHANGEMENT();
    // quoi : ce que dira la ligne 25 (« suppression du 12/03/26 »), en UTF-8.
    void Retiens(const std::string& quoi) const;

private:
    std::string octets;
    VUE vue_avant;
};

void Annule();
// Au compte ouvert ou sauvé : rien d'avant ne se défait plus.
void Oublie_annulations();

// « du 12/03/26 » : la date de l'opération i, pour dire ce qui est défait.
std::string Date_de(int i);

}  // namespace comptes
