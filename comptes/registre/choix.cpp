#include "comptes/registre/choix.h"

#include "comptes/registre/avis.h"
#include "comptes/registre/champs.h"
#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/registre/soldes.h"
#include "pc/texte/console.h"
#include "pc/fichiers/fichiers_dos.h"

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

void Choix_usager() {
    // F2 abandonne ce qui n'est pas sauvé.
    Ferme_compte();
    TOUCHE touche = 0;
    do {
        TEXTE nom = liste.usager;
        ecran::Saisie(nom, 1, 7, 31, 25, 8, 8, 'C', 0, touche);
        // Échap garde le nom d'avant ; au démarrage il est vide, et l'on redemande.
        if (touche == ecran::T_ECHAP) nom = liste.usager;
        if (!Fin_de_saisie(touche)) continue;
        nom = Nom_tape(nom);
        if (Usager_valable(nom)) {
            liste.usager = nom;
            ecran::Ecrit_xy(31, 25, Complete(nom, ' ', 8), pc::Attribut_texte());
        } else
            touche = 0;
    } while (!Fin_de_saisie(touche) || !Usager_pris(liste.usager));
    // Lu même en lecture seule ; vide, il ne liste aucun compte.
    const bool connu = pc::Dos_present(Nom_fichier_noms());
    if (connu) Lit_noms();
    if (connu && liste.nb_comptes > 0) {
        Charge_compte(1);
        Montre_compte();
        return;
    }
    liste.nb_comptes = 0;
    liste.compte = 1;
    for (auto& nom : liste.noms) nom.clear();
    Choix_compte();
}

void Choix_compte() {
    Ferme_compte();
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
