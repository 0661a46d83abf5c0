// Quand la sauvegarde d'un compte ne peut pas se faire, rien de la séance ne se
// perd : le registre va dans un fichier de sauvetage hors du dossier.
#pragma once
#include <string>

#include "ecran/ecran.h"

namespace comptes {

// Le registre (octets) du compte nommé est mis à l'abri, puis le programme
// s'arrête sur le code comme pour tout échec, le rapport nommant fichier (celui
// qui a échoué) et le fichier de sauvetage.
[[noreturn]] void Arret_avec_sauvetage(int code, const ecran::TEXTE& fichier, const ecran::TEXTE& compte,
                                       const std::string& octets);

}  // namespace comptes
