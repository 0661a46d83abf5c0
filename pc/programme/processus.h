// Programmes de l'hôte lancés par un programme (l'impression) : arguments passés
// tels quels, sans interpréteur de commandes, si bien qu'un nom tiré des données
// de l'usager ne peut jamais devenir une commande.
#pragma once
#include <string>
#include <vector>

namespace pc {

class LANCEUR {
public:
    virtual ~LANCEUR() = default;
    // Lance arguments[0] (cherché dans le PATH) et attend sa fin ; sortie reçoit sa
    // sortie standard et sa sortie d'erreur. Rend son statut, ou -1 s'il n'a pas pu partir.
    virtual int Lance(const std::vector<std::string>& arguments, std::string& sortie) = 0;
};

// Le lanceur en service : celui de l'hôte, sauf si un autre a été installé
// (les essais y mettent un faux). nullptr remet celui de l'hôte.
LANCEUR& Lanceur();
void Installe_lanceur(LANCEUR* lanceur);

inline int Lance_programme(const std::vector<std::string>& arguments, std::string& sortie) {
    return Lanceur().Lance(arguments, sortie);
}

}  // namespace pc
