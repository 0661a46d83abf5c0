#include "comptes/registre/commandes.h"

#include "comptes/registre/aide.h"
#include "comptes/registre/annulation.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/choix.h"
#include "comptes/registre/cumule.h"
#include "comptes/registre/edition.h"
#include "comptes/registre/imprime.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/rapprochee.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/solde_courant.h"
#include "comptes/registre/soldes.h"
#include "comptes/registre/tri.h"
#include "comptes/registre/trouve.h"
#include "comptes/donnees/sauvetage.h"
#include "pc/texte/console.h"
#include "pc/programme/fin_demandee.h"
#include "pc/programme/programme.h"

namespace comptes {
namespace {

using ecran::TOUCHE;

constexpr TOUCHE CTRL_F = 6;

void Rien() {}

void Compte_suivant() {
    if (!Sauve_ou_dit()) return;
    Oublie_annulations();
    Choix_compte();
}

void Page_haut() {
    for (int n = 0; n < 14; ++n) Monte();
}

void Page_bas() {
    for (int n = 0; n < 14; ++n) Descend();
}

// Chaque commande qui change le registre retient l'état d'avant, pour l'annulation ; une
// opération rapprochée ne se change qu'après confirmation.
void Modifie() {
    if (!Retouche_permise()) return;
    const AVANT_CHANGEMENT avant;
    Modifie_operation();
    avant.Retiens("modification " + Date_de(vue.courante));
}

void Insere() {
    for (;;) {
        const AVANT_CHANGEMENT avant;
        const bool confirmee = Insere_operation();
        avant.Retiens("ajout " + Date_de(vue.courante));
        if (!confirmee || F10_dans_un_champ()) return;
    }
}

void Supprime() {
    if (!Retouche_permise()) return;
    const AVANT_CHANGEMENT avant;
    const std::string date = Date_de(vue.courante);
    Confirme_suppression();
    avant.Retiens("suppression " + date);
}

void Coche_courante() {
    if (!Retouche_permise()) return;
    const AVANT_CHANGEMENT avant;
    Coche();
    avant.Retiens("coche " + Date_de(vue.courante));
}

void Rapproche_releve() {
    const AVANT_CHANGEMENT avant;
    Rapproche();
    avant.Retiens("rapprochement");
}

void Trie() {
    const AVANT_CHANGEMENT avant;
    Trie_par_date();
    avant.Retiens("tri par date");
}

// Ctrl+F puis une lettre : U annule, T trie (Ctrl+F puis un chiffre est une touche F).
void Commande_ctrl_f() {
    const char c = ecran::Majuscules(ecran::TEXTE(1, static_cast<char>(ecran::Lit_touche())))[0];
    if (c == 'U') Annule();
    if (c == 'T') Trie();
}

struct COMMANDE {
    TOUCHE touche;
    bool etendue;  // touche sans caractère : F10 n'est pas ╜ tapé par Alt et le pavé
    void (*action)();
};
constexpr COMMANDE COMMANDES[] = {
    {ecran::T_F1, true, Compte_suivant},   {ecran::T_F2, true, Change_usager},
    {ecran::T_F3, true, Coche_courante},   {ecran::T_F4, true, Cumule},
    {ecran::T_F5, true, Trouve},           {ecran::T_F6, true, Rapproche_releve},
    {ecran::T_F7, true, Imprime},          {ecran::T_F8, true, Modifie},
    {ecran::T_F9, true, Montre_aide},      {ecran::T_DEBUT, true, Premiere_page},
    {ecran::T_FIN, true, Derniere_page},   {ecran::T_HAUT, true, Monte},
    {ecran::T_BAS, true, Descend},         {ecran::T_PAGE_HAUT, true, Page_haut},
    {ecran::T_PAGE_BAS, true, Page_bas},   {ecran::T_INSER, true, Insere},
    {ecran::T_SUPPR, true, Supprime},      {ecran::T_GAUCHE, true, Rien},
    {ecran::T_DROITE, true, Rien},         {ecran::T_ALT_RETOUR_ARRIERE, true, Annule},
    {ecran::T_ENTREE, false, Rien},        {ecran::T_ECHAP, false, Rien},
    {ecran::T_TAB, false, Bascule_solde_courant}, {CTRL_F, false, Commande_ctrl_f},
};

// La commande d'une touche ; F10, qui finit la boucle, n'en a pas.
const COMMANDE* Commande(TOUCHE t, bool etendue) {
    for (const COMMANDE& c : COMMANDES)
        if (c.touche == t && c.etendue == etendue) return &c;
    return nullptr;
}

void Demarre() {
    Reinitialise_donnees();
    vue = VUE{};
    soldes = SOLDES{};
    Oublie_recherche();
    Reinitialise_edition();
    Oublie_annulations();
    Montre_les_notes();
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
        bool etendue = false;
        do t = ecran::Lit_touche(etendue);
        while (!(etendue && t == ecran::T_F10) && !Commande(t, etendue));
        if (!(etendue && t == ecran::T_F10)) {
            Commande(t, etendue)->action();
            if (!F10_dans_un_champ()) continue;
            Reinitialise_edition();  // F10 tapé dans un champ : la même fin que F10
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
// sans l'opération qu'Ins avait ouverte. Un registre qui ne s'écrit nulle part ne
// finit pas : devant l'écran, l'avis de F10 et le registre tel quel ; sans personne,
// le pilote redemandera.
pc::SUITE_FIN Fin_imposee(bool temoin) {
    if (!Compte_ouvert()) return pc::SUITE_FIN::FINIR;
    const INSERTION_RETIREE retiree = Retire_insertion_ouverte();
    try {
        Sauve_compte();
    } catch (const REGISTRE_NON_SAUVE& e) {
        Remet_insertion(retiree);
        if (temoin) Dit_rien_d_ecrit(e);
        return pc::SUITE_FIN::RESTER;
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
