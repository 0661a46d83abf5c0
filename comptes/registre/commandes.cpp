#include "comptes/registre/commandes.h"

#include "comptes/registre/aide.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/choix.h"
#include "comptes/registre/cumule.h"
#include "comptes/registre/edition.h"
#include "comptes/registre/imprime.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/soldes.h"
#include "comptes/registre/trouve.h"
#include "comptes/donnees/sauvetage.h"
#include "pc/texte/console.h"
#include "pc/programme/fin_demandee.h"
#include "pc/programme/programme.h"

namespace comptes {
namespace {

using ecran::TOUCHE;

void Rien() {}

void Compte_suivant() {
    if (Sauve_ou_dit()) Choix_compte();
}

void Page_haut() {
    for (int n = 0; n < 14; ++n) Monte();
}

void Page_bas() {
    for (int n = 0; n < 14; ++n) Descend();
}

void Modifie() { Modifie_operation(); }

void Insere() {
    while (Insere_operation() && !F10_dans_un_champ()) {
    }
}

struct COMMANDE {
    TOUCHE touche;
    void (*action)();
};
constexpr COMMANDE COMMANDES[] = {
    {ecran::T_F1, Compte_suivant},   {ecran::T_F2, Change_usager},  {ecran::T_F3, Coche},
    {ecran::T_F4, Cumule},           {ecran::T_F5, Trouve},        {ecran::T_F6, Rapproche},
    {ecran::T_F7, Imprime},          {ecran::T_F8, Modifie},       {ecran::T_F9, Montre_aide},
    {ecran::T_DEBUT, Premiere_page}, {ecran::T_FIN, Derniere_page}, {ecran::T_HAUT, Monte},
    {ecran::T_BAS, Descend},         {ecran::T_PAGE_HAUT, Page_haut}, {ecran::T_PAGE_BAS, Page_bas},
    {ecran::T_INSER, Insere},        {ecran::T_SUPPR, Confirme_suppression}, {ecran::T_GAUCHE, Rien},
    {ecran::T_DROITE, Rien},         {ecran::T_ENTREE, Rien},      {ecran::T_ECHAP, Rien},
};

// La commande d'une touche ; F10, qui finit la boucle, n'en a pas.
const COMMANDE* Commande(TOUCHE t) {
    for (const COMMANDE& c : COMMANDES)
        if (c.touche == t) return &c;
    return nullptr;
}

void Demarre() {
    Reinitialise_donnees();
    vue = VUE{};
    soldes = SOLDES{};
    Oublie_recherche();
    Reinitialise_edition();
    ecran::Choisit_forme_date(ecran::FORME_DATE::ANNEE_2_CHIFFRES);
    pc::Mode_texte_couleur(true);
    Dessine_ecran();
    Ecrit_etiquettes();
    Ecrit_date_du_jour();
    Choix_usager();
    ecran::Curseur(false);
}

void Montre_courante() {
    Ecrit_indicateur();
    // Registre vide : aucune ligne courante à dessiner hors de la table.
    if (vue.courante >= 1)
        Affiche_ligne(vue.courante, vue.ligne_courante, true);
    else
        ecran::Place_curseur(2, PREMIERE_LIGNE);
}

void Boucle_de_commandes() {
    for (;;) {
        Montre_courante();
        TOUCHE t;
        do t = ecran::Lit_touche();
        while (t != ecran::T_F10 && !Commande(t));
        if (t != ecran::T_F10) {
            Commande(t)->action();
            if (!F10_dans_un_champ()) continue;
        }
        if (Sauve_ou_dit()) return;  // sinon rien d'écrit : le registre reste ouvert
    }
}

// Le compte sauvé : une fin demandée qui arriverait encore ne sauve pas de nouveau.
void Finit() {
    Ferme_compte();
    ecran::Curseur(true);
    ecran::Couleurs(7, 0);
}

// Terminal ou fenêtre fermés, SIGTERM : on finit comme F10 si un compte est ouvert,
// sans l'opération qu'Ins avait ouverte.
void Fin_imposee() {
    if (!Compte_ouvert()) return;
    Retire_insertion_ouverte();
    // Sans personne pour faire de la place, un registre qui ne s'écrit nulle part
    // finit sur son rapport.
    try {
        Sauve_compte();
    } catch (const REGISTRE_NON_SAUVE& e) {
        pc::Termine_sur_erreur(e.code, e.message);
    }
    Finit();
    pc::Termine(0);
}

}  // namespace

void Comptes() {
    pc::Installe_gestionnaire_fin(Fin_imposee);
    Demarre();
    Boucle_de_commandes();
    // Le gestionnaire reste en place : une fin demandée pendant la sauvegarde attend
    // qu'elle soit finie, au lieu de l'interrompre.
    Finit();
}

}  // namespace comptes
