// Choix de l'usager et du compte, et mise à l'écran du compte ouvert.
#pragma once

namespace comptes {

// Au démarrage et par F2 ; Échap au démarrage finit le programme sans rien écrire.
void Choix_usager();
// Par F1, et pour un usager sans fichier de noms ; faux quand un usager qui n'a encore
// aucun compte l'abandonne par Échap.
bool Choix_compte();
void Montre_compte();

// Vrai entre Montre_compte et le prochain choix : un compte est à l'écran, et son
// travail se perdrait si le programme finissait sans le sauver.
bool Compte_ouvert();
void Ferme_compte();

}  // namespace comptes
