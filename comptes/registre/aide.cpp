#include "comptes/registre/aide.h"

#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/zone_ecran.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

// Dans le cadre des lignes 4 à 22 : la barre des touches et les soldes restent en vue.
constexpr int HAUT_AIDE = 4;
struct LIGNE_AIDE {
    const char* texte;  // UTF-8, 78 colonnes au plus
    std::uint8_t attribut;
};
// Texts are UTF-8, so the 78-column limit counts characters, not bytes: an accented letter takes
// two bytes here but one cell once converted to page 437.
constexpr LIGNE_AIDE AIDE[] = {
    {" Registre                              Dans un champ", A_JAUNE},
    {" Ins    ajoute des opérations          Entrée  valide, champ suivant", A_BLANC},
    {" F8     modifie l'opération courante   Échap   champ précédent ; dans la date", A_BLANC},
    {" Suppr  efface l'opération courante            vide d'un ajout, fin des ajouts", A_BLANC},
    {" F3     coche : rien, X, @             Haut Bas  valeur des voisines", A_BLANC},
    {" F6     rapproche les X, contre le     Début Fin Gauche Droite  le curseur", A_BLANC},
    {"        solde du relevé demandé        Inser   insertion ou refrappe", A_BLANC},
    {" F4 totaux, F5 cherche, F7 relevé PDF  Suppr, Retour arrière  effacent", A_BLANC},
    {" F1     sauve, change de compte        F10     garde le champ, sauve, quitte", A_BLANC},
    {" F2     change d'usager                Montant : la 1re touche remplace le", A_BLANC},
    {" F10    sauve et quitte                champ ; -45,30 est un débit de 45,30", A_BLANC},
    {" Tab    notes ou solde courant         Alt+Retour arrière, Ctrl+F U : annule", A_BLANC},
    {" Ctrl+F T  trie par date   Haut Bas PgPréc PgSuiv Début Fin : parcourent", A_BLANC},
    {" Vf : X pointée, @ rapprochée (la changer se confirme). Case rouge : la suite", A_BLANC},
    {" marquée depuis le début. Solde Carte : des X ; Net : de tout ; Banque : des @", A_BLANC},
    {" Touches F gardées par le terminal : Ctrl+F puis 1 à 9 pour F1 à F9, 0 : F10", A_BLANC},
    {"                      Une touche pour revenir au registre", A_JAUNE},
};
constexpr int NB_LIGNES_AIDE = sizeof AIDE / sizeof AIDE[0];
static_assert(NB_LIGNES_AIDE == 17, "le cadre tient les lignes 5 à 21");

void Ecrit(int colonne, int ligne, const char* utf8, std::uint8_t attribut) {
    ecran::Ecrit_xy(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne), pc::Cp437(utf8), attribut);
}

void Dessine_aide() {
    Ecrit(1, HAUT_AIDE, "┌─────────────────────────────── Aide (F9) ────────────────────────────────────┐", A_JAUNE);
    for (int k = 0; k < NB_LIGNES_AIDE; ++k) {
        const int ligne = HAUT_AIDE + 1 + k;
        Ecrit(1, ligne, "│", A_JAUNE);
        // Padding to 78 columns covers columns 2 to 79, between the borders at 1 and 80; a shorter
        // text would otherwise leave pieces of the register visible on its right.
        ecran::Ecrit_xy(2, static_cast<std::uint8_t>(ligne), Complete(pc::Cp437(AIDE[k].texte), ' ', 78),
                        AIDE[k].attribut);
        Ecrit(80, ligne, "│", A_JAUNE);
    }
    Ecrit(1, HAUT_AIDE + NB_LIGNES_AIDE + 1,
          "└──────────────────────────────────────────────────────────────────────────────┘", A_JAUNE);
}

}  // namespace

void Montre_aide() {
    // Gardé à part, pas dans une autre page : en 50 lignes, la page 1 est à l'écran.
    const ZONE_ECRAN registre_montre(1, 25);
    ecran::Curseur(false);
    Dessine_aide();
    // The key only closes the help: its value is dropped, so it does not also act as a command.
    ecran::Lit_touche();
    registre_montre.Remet();
}

}  // namespace comptes
