// Textes mis en colonnes pour ce qui sort du registre (panneau F4, relevé, liste,
// exports), en page 437 : un caractère par octet.
#pragma once
#include "ecran/ecran.h"

namespace comptes {

inline ecran::TEXTE A_droite(const ecran::TEXTE& t, std::size_t largeur) {
    return t.size() >= largeur ? t : ecran::TEXTE(largeur - t.size(), ' ') + t;
}
inline ecran::TEXTE A_gauche(const ecran::TEXTE& t, std::size_t largeur) {
    return t.size() >= largeur ? t : t + ecran::TEXTE(largeur - t.size(), ' ');
}
// Les octets de commande (et le zéro) deviennent des blancs : rien de brut ne sort
// vers un fichier, une imprimante ou un terminal.
inline ecran::TEXTE Sans_commandes(ecran::TEXTE t) {
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return t;
}

}  // namespace comptes
