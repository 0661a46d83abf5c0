#include "comptes/registre/trouve.h"

#include "comptes/registre/messages.h"
#include "comptes/registre/recherche.h"
#include "comptes/registre/registre_ecran.h"

namespace comptes {
namespace {

using ecran::TEXTE;

constexpr int COLONNE_CHAMP = 12, LARGEUR_CHAMP = 20;

TEXTE derniere_recherche;  // offerte de nouveau au F5 suivant

// Le texte à chercher ; rien après Échap.
bool Demande(TEXTE& texte) {
    const LIGNE_25 gardee = Garde_ligne_25();
    ecran::Ecrit_xy(1, 25, ecran::Repete(' ', 79), A_BLANC);
    ecran::Ecrit_xy(2, 25, "Trouver :", A_BLANC);
    ecran::TOUCHE touche = 0;
    do {
        TEXTE saisi = texte;
        ecran::Saisie_proposee(saisi, 1, 7, COLONNE_CHAMP, 25, LARGEUR_CHAMP, touche);
        if (touche == ecran::T_ENTREE) texte = ecran::Sans_blancs_droite(saisi);
    } while (touche != ecran::T_ENTREE && touche != ecran::T_ECHAP);
    Remet_ligne_25(gardee);
    return touche == ecran::T_ENTREE && !texte.empty();
}

// La vue va à l'opération comme Haut et Bas l'y mèneraient, défilement compris.
void Va_a(int i) {
    while (vue.courante < i) Descend();
    while (vue.courante > i) Monte();
}

}  // namespace

void Trouve() {
    TEXTE texte = derniere_recherche;
    if (!Demande(texte)) return;
    derniere_recherche = texte;
    const auto trouvee = Cherche(texte, vue.courante);
    if (!trouvee) {
        Refus("Introuvable");
        return;
    }
    Va_a(*trouvee);
}

void Oublie_recherche() { derniere_recherche.clear(); }

}  // namespace comptes
