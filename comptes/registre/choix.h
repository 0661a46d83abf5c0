// Choix de l'usager et du compte, et mise à l'écran du compte ouvert.
#pragma once

namespace comptes {

void Choix_usager();   // au démarrage et par F2
void Choix_compte();   // par F1, et pour un usager sans fichier de noms
void Montre_compte();

// Vrai entre Montre_compte et le prochain choix : un compte est à l'écran, et son
// travail se perdrait si le programme finissait sans le sauver.
bool Compte_ouvert();
void Ferme_compte();

}  // namespace comptes
