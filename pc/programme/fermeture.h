// Ce que veut dire « fermer la fenêtre » pour le programme en cours : sa propre sortie.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// Fermer dépose ces mots au clavier, comme si l'utilisateur quittait lui-même : le
// programme range ses fichiers et sort par son propre chemin. Si la fenêtre est
// fermée une seconde fois avant qu'il ait fini, il se termine avec statut_secours.
void Fermeture_par_touches(std::vector<std::uint16_t> mots, int statut_secours = 0);

// Fermer termine aussitôt avec ce statut. C'est le défaut, avec 0.
void Fermeture_par_statut(int statut);

// Côté pilote : l'utilisateur a fermé la fenêtre. Rend la main quand le programme
// refuse de finir (rien n'a pu être rangé) : la fenêtre reste, il continue.
void Demande_fermeture();

}  // namespace pc
