#include "comptes/registre/edition.h"

#include <algorithm>
#include <cstring>

#include "comptes/registre/champs.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/soldes.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using ecran::TOUCHE;

// Après la saisie, comment le champ quitté est réécrit.
enum class REECRIT { A_DROITE, MONTANT, SEUL, RIEN };
struct ETAPE {
    CHAMP champ;
    std::uint8_t colonne;
    char genre;
    std::uint8_t longueur, decimales;
    REECRIT reecrit;
};
constexpr ETAPE ETAPES[] = {
    {CHAMP::DATE, 2, 'D', 8, 0, REECRIT::A_DROITE},     {CHAMP::MONTANT, 11, 'N', 9, 2, REECRIT::MONTANT},
    {CHAMP::TYPE, 21, 'C', 2, 0, REECRIT::A_DROITE},    {CHAMP::NUMERO, 24, 'C', 7, 0, REECRIT::A_DROITE},
    {CHAMP::CATEGORIE, 32, 'C', 10, 0, REECRIT::SEUL}, {CHAMP::TIERS, 43, 'C', 20, 0, REECRIT::SEUL},
    {CHAMP::NOTES, 64, 'C', 13, 0, REECRIT::SEUL},     {CHAMP::MARQUE, 78, 'C', 1, 0, REECRIT::RIEN},
};
constexpr int NB_ETAPES = sizeof ETAPES / sizeof ETAPES[0];

// L'opération qu'Ins a ouverte et qui n'est pas encore confirmée (0 : aucune).
int insertion_ouverte = 0;

bool fin_par_f10 = false;

// Les opérations depuis i montent d'une case : une de plus au registre.
void Decale_depuis(int i) {
    for (int k = registre.nombre; k >= i; --k) Operation(k + 1) = Operation(k);
    registre.nombre = static_cast<std::int16_t>(registre.nombre + 1);
}

// L'opération i sort du registre : les suivantes descendent d'une case.
void Retire_case(int i) {
    for (int k = i + 1; k <= registre.nombre; ++k) Operation(k - 1) = Operation(k);
    Vide_operation(registre.nombre);
    registre.nombre = static_cast<std::int16_t>(registre.nombre - 1);
}

// Un montant trop grand pour ses neuf colonnes s'édite en entier, en défilant, plutôt que coupé.
std::uint16_t Longueur_saisie(const ETAPE& e, const TEXTE& depart) {
    if (e.champ != CHAMP::MONTANT) return e.longueur;
    return static_cast<std::uint16_t>(std::max<std::size_t>(e.longueur, depart.size()));
}

// Saisit le champ jusqu'à Entrée, Échap ou F10 ; Haut et Bas proposent le même champ
// des opérations voisines. Rend la touche de fin. Le champ part de la copie : revenu par
// Échap, on retrouve ce qu'on y avait tapé. Échap garde aussi ce qui vient d'être tapé,
// sauf un montant (qui, illisible, deviendrait 0) ; F10 le garde comme Entrée. La date
// d'une opération nouvelle laisse sortir par Échap sur le champ vide : elle est abandonnée.
// Une date ou un montant refusés : pourquoi, en ligne 25.
void Dit_refus(char genre, const TEXTE& texte) {
    const std::string tape = pc::Cp437_vers_utf8(ecran::Sans_blancs_droite(ecran::Sans_blancs_gauche(texte)));
    Refus((genre == 'D' ? "Date invalide : " : "Montant illisible : ") + tape);
}

TOUCHE Saisit_champ(const ETAPE& e, OPERATION& copie, bool nouvelle) {
    const ecran::FINS_DE_SAISIE fins{ecran::T_F10};
    const ecran::SUR_REFUS refus(Dit_refus);
    int indice = vue.courante;
    TOUCHE touche = 0;
    do {
        TEXTE texte = Texte_champ(indice == vue.courante ? copie : Operation(indice), e.champ);
        const std::uint16_t longueur = Longueur_saisie(e, texte);
        if (nouvelle && e.champ == CHAMP::DATE)
            ecran::Saisie_nouvelle_date(texte, 1, 7, e.colonne, vue.ligne_courante, e.longueur, touche);
        else
            ecran::Saisie(texte, 1, 7, e.colonne, vue.ligne_courante, e.longueur, longueur, e.genre, e.decimales,
                          touche);
        const bool garde_echap = touche == ecran::T_ECHAP && indice == vue.courante && e.genre != 'N';
        if (touche == ecran::T_ENTREE || touche == ecran::T_F10 || garde_echap)
            Range_champ(copie, e.champ, texte);
        else if (touche == ecran::T_HAUT && indice > 1)
            --indice;
        else if (touche == ecran::T_BAS && indice < registre.nombre)
            ++indice;
    } while (touche != ecran::T_ENTREE && touche != ecran::T_ECHAP && touche != ecran::T_F10);
    return touche;
}

// Le champ quitté montre la valeur de la copie, dans les couleurs de la saisie.
void Reecrit_champ(const ETAPE& e, const OPERATION& copie) {
    if (e.reecrit == REECRIT::RIEN) return;
    TEXTE texte = e.champ == CHAMP::MONTANT ? Montant_a_l_ecran(Montant(copie)) : Texte_champ(copie, e.champ);
    if (e.reecrit == REECRIT::A_DROITE && texte.size() < e.longueur) texte.insert(0, e.longueur - texte.size(), ' ');
    ecran::Place_curseur(e.colonne, vue.ligne_courante);
    pc::Ecrit_console(texte);
}

// Édite l'opération courante ; nouvelle : celle qu'Ins vient d'ouvrir. F10 dans un champ
// confirme l'opération telle qu'elle est et demande la fin (sauf une nouvelle sans date).
bool Edite_operation(bool nouvelle) {
    if (vue.courante < 1) return false;
    OPERATION copie = Operation(vue.courante);
    int etape = 1;
    while (etape >= 1 && etape <= NB_ETAPES) {
        const ETAPE& e = ETAPES[etape - 1];
        const TOUCHE touche = Saisit_champ(e, copie, nouvelle);
        Reecrit_champ(e, copie);
        if (touche == ecran::T_F10) {
            fin_par_f10 = true;
            if (nouvelle && copie.date.Texte().empty()) return false;
            break;
        }
        etape += touche == ecran::T_ENTREE ? 1 : -1;
    }
    if (etape == 0) return false;
    if (std::memcmp(&Operation(vue.courante), &copie, sizeof copie) != 0) Note_modification();
    Operation(vue.courante) = copie;
    Calcule_soldes();
    return true;
}

}  // namespace

bool Modifie_operation() { return Edite_operation(false); }

bool F10_dans_un_champ() { return fin_par_f10; }
void Reinitialise_edition() {
    fin_par_f10 = false;
    insertion_ouverte = 0;
}

bool Insere_operation() {
    // L'emplacement 600 n'a pas de place au-dessus où monter.
    if (registre.nombre >= MAX_OPERATIONS) {
        Refus("Registre plein : 600 opérations");
        return false;
    }
    Decale_depuis(std::max<int>(vue.courante, 1));
    if (vue.courante < 1) {
        // Registre vide : la première opération s'ouvre en haut de la table.
        vue.courante = 1;
        vue.ligne_courante = PREMIERE_LIGNE;
    } else {
        Descend();
    }
    Vide_operation(vue.courante);
    Ouvre_ligne(vue.ligne_courante);
    Ecrit_regle_courante(vue.ligne_courante);
    // Le compteur de la ligne 25 suit chaque opération ouverte.
    Ecrit_indicateur();
    insertion_ouverte = vue.courante;
    const bool confirmee = Edite_operation(true);
    insertion_ouverte = 0;
    if (!confirmee) Supprime_operation();
    return confirmee;
}

INSERTION_RETIREE Retire_insertion_ouverte() {
    if (insertion_ouverte < 1 || insertion_ouverte > registre.nombre) return {};
    const INSERTION_RETIREE retiree{insertion_ouverte, Operation(insertion_ouverte)};
    Retire_case(insertion_ouverte);
    insertion_ouverte = 0;
    return retiree;
}

void Remet_insertion(const INSERTION_RETIREE& retiree) {
    if (retiree.place < 1) return;
    Decale_depuis(retiree.place);
    Operation(retiree.place) = retiree.operation;
    insertion_ouverte = retiree.place;
}

void Supprime_operation() {
    if (vue.courante < 1) return;
    Ferme_ligne(vue.ligne_courante);
    const int j = vue.courante - vue.ligne_courante + DERNIERE_LIGNE + 1;
    if (j > registre.nombre)
        Ecrit_ligne_vide(DERNIERE_LIGNE);
    else
        Affiche_ligne(j, DERNIERE_LIGNE, false);
    const bool derniere = vue.courante == registre.nombre;
    Retire_case(vue.courante);
    if (derniere) {
        Ecrit_ligne_vide(vue.ligne_courante);
        --vue.courante;
        if (vue.ligne_courante > PREMIERE_LIGNE) --vue.ligne_courante;
    }
    Calcule_soldes();
}

void Confirme_suppression() {
    if (vue.courante < 1) return;
    // La question en ligne 25 : la ligne qu'on efface reste sous les yeux. Échap vaut N.
    if (Question_o_n_echap("Effacer (O/N) ?") != 'O') return;
    Supprime_operation();
    Note_modification();
}

}  // namespace comptes
