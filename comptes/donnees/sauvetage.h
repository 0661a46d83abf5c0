// Quand la sauvegarde d'un compte ne peut pas se faire, rien de la séance ne se
// perd : le registre va dans un fichier de sauvetage hors du dossier.
#pragma once
#include <string>

#include "ecran/ecran.h"

namespace comptes {

// Rien n'a pu s'écrire nulle part (disque plein jusqu'au dossier de sauvetage) :
// le programme ne s'arrête pas, le registre reste en mémoire et l'usager peut
// faire de la place puis sauver de nouveau ; une fin imposée ne finit pas non plus.
struct REGISTRE_NON_SAUVE {
    int code;
    ecran::TEXTE fichier;
};

// Le registre (octets) du compte nommé est mis à l'abri, puis le programme
// s'arrête sur le code comme pour tout échec, le rapport nommant fichier (celui
// qui a échoué) et le fichier de sauvetage. Sans fichier de sauvetage complet,
// lance REGISTRE_NON_SAUVE au lieu de s'arrêter.
[[noreturn]] void Arret_avec_sauvetage(int code, const ecran::TEXTE& fichier, const ecran::TEXTE& compte,
                                       const std::string& octets);

}  // namespace comptes
