#include "comptes/registre/choix.h"

#include "comptes/registre/avis.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/soldes.h"
#include "pc/texte/console.h"
#include "comptes/donnees/verrou_usager.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/programme/programme.h"

namespace comptes {
namespace {

using ecran::TEXTE;
using ecran::TOUCHE;

bool compte_ouvert = false;

bool Fin_de_saisie(TOUCHE t) { return t == ecran::T_ENTREE || t == ecran::T_ECHAP; }

// Le nom tapé, sans ses blancs autour : le même sert à chercher et à écrire les fichiers.
TEXTE Nom_tape(const TEXTE& nom) {
    const std::size_t debut = nom.find_first_not_of(' ');
    if (debut == TEXTE::npos) return {};
    return nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
}

// Rend faux, après en avoir dit la raison, pour un nom qui ne peut pas être un usager.
bool Usager_valable(const TEXTE& nom) {
    if (nom.empty()) {
        Refus("Tapez un nom d'usager, puis Entrée");
        return false;
    }
    // Un nom qui désignerait un autre dossier est refusé.
    if (!Usager_acceptable(nom)) {
        Refus("Nom d'usager refusé : ni / ni \\");
        return false;
    }
    return true;
}

}  // namespace

bool Compte_ouvert() { return compte_ouvert; }
void Ferme_compte() { compte_ouvert = false; }

namespace {

// Le nom de l'usager, tapé par-dessus celui d'avant (la première touche le remplace) ;
// Échap garde celui d'avant, et au démarrage, où il n'y en a pas, finit le programme.
TEXTE Nom_usager_tape() {
    TOUCHE touche = 0;
    for (;;) {
        TEXTE nom = liste.usager;
        ecran::Saisie_proposee(nom, 1, 7, 31, 25, 8, touche);
        if (touche == ecran::T_ECHAP) {
            if (liste.usager.empty()) {
                ecran::Curseur(true);
                pc::Termine(0);
            }
            return liste.usager;
        }
        if (touche != ecran::T_ENTREE) continue;
        nom = Nom_tape(nom);
        if (Usager_valable(nom)) return nom;
    }
}

// Un nom sans fichier de noms crée un usager : on le fait confirmer, pour qu'une faute de
// frappe n'en crée pas un.
bool Usager_confirme(const TEXTE& nom) {
    if (nom == liste.usager || pc::Dos_present(nom + ".bib")) return true;
    // Ce qui refuse un usager nouveau se dit avant de demander s'il faut le créer.
    if (!Usager_nouveau_possible(nom)) return false;
    return Question_o_n_echap("Nouvel usager " + pc::Cp437_vers_utf8(ecran::Majuscules(nom)) + " (O/N) ?") == 'O';
}

// La position choisie au nom du compte (liste.compte) ; faux sur Échap quand l'usager
// n'a encore aucun compte : il n'y a rien à ouvrir.
bool Choisit_position() {
    int k = liste.compte;
    TOUCHE touche = 0;
    do {
        TEXTE nom = liste.noms[k - 1];
        ecran::Saisie(nom, 1, 7, 51, 25, 15, 15, 'C', 0, touche);
        if (touche == ecran::T_ENTREE) {
            liste.compte = static_cast<std::uint8_t>(k);
            liste.noms[k - 1] = ecran::Gauche(nom, 8);
        } else if (touche == ecran::T_HAUT && k > 1) {
            --k;
        } else if (touche == ecran::T_BAS && k < 10 && k < liste.nb_comptes + 1) {
            ++k;
        }
    } while (!Fin_de_saisie(touche));
    if (touche == ecran::T_ECHAP && liste.nb_comptes == 0) {
        ecran::Ecrit_xy(51, 25, TEXTE(15, ' '), A_BLANC);
        return false;
    }
    return true;
}

void Ouvre_position() {
    if (liste.compte <= liste.nb_comptes) {
        Charge_compte(liste.compte);
        Montre_compte();
        return;
    }
    ++liste.nb_comptes;
    Ecrit_noms();
    Ouvre_compte_ajoute(liste.compte);
    Montre_compte();
    // Le compte nouveau n'a pas encore de fichier : F2 proposera de l'écrire.
    Note_modification();
}

// Un usager sans fichier de noms (ou aux noms vides) : le nom de son premier compte, puis
// le verrou, pris seulement quand il y a quelque chose à écrire. Faux s'il est abandonné.
bool Premier_compte(bool connu) {
    liste.nb_comptes = 0;
    liste.compte = 1;
    for (auto& nom : liste.noms) nom.clear();
    if (!connu && !Usager_nouveau_possible(liste.usager)) return false;
    if (!Choisit_position()) return false;
    if (!connu && !Usager_pris(liste.usager)) return false;
    Ouvre_position();
    return true;
}

}  // namespace

void Choix_usager() {
    // F2 abandonne ce qui n'est pas sauvé.
    Ferme_compte();
    for (;;) {
        const TEXTE nom = Nom_usager_tape();
        if (!Usager_confirme(nom)) continue;
        liste.usager = nom;
        ecran::Ecrit_xy(31, 25, Complete(nom, ' ', 8), pc::Attribut_texte());
        // Lu même en lecture seule ; vide, il ne liste aucun compte.
        const bool connu = pc::Dos_present(Nom_fichier_noms());
        if (connu && !Usager_pris(liste.usager)) continue;
        if (connu) Lit_noms();
        if (connu && liste.nb_comptes > 0) {
            Charge_compte(1);
            Montre_compte();
            return;
        }
        if (Premier_compte(connu)) return;
        // Usager nouveau abandonné : ni son verrou ni son nom ne restent.
        Lache_usager();
        liste.usager.clear();
        ecran::Ecrit_xy(31, 25, TEXTE(8, ' '), A_BLANC);
    }
}

bool Choix_compte() {
    Ferme_compte();
    if (!Choisit_position()) return false;
    Ouvre_position();
    return true;
}

void Montre_compte() {
    Dessine_ecran();
    Ecrit_etiquettes();
    Ecrit_date_du_jour();
    ecran::Ecrit_xy(51, 25, liste.noms[liste.compte - 1], A_BLANC);
    ecran::Ecrit_xy(31, 25, liste.usager, A_BLANC);
    Calcule_soldes();
    Derniere_page();
    // Un compte listé sans fichier n'est pas encore écrit : F2 proposera de l'écrire.
    if (etat_fichier.sans_fichier)
        Note_modification();
    else
        Oublie_modifications();
    compte_ouvert = true;
    Avis_ouverture();
}

}  // namespace comptes
