/*
 * Moves a user's account names and operations between disk and the shared liste and registre. File
 * names are built from liste.usager, so it must be set before loading or saving. Charge_compte
 * fills registre and then sets liste.compte, from which Sauve_compte derives the file it backs up
 * and rewrites. Records are raw fixed-size blocks, and a nonzero code from the DOS layer goes to
 * Echec with the name of the file concerned.
 */
#include "comptes/fichiers_comptes.h"

#include <string>

#include "comptes/echec.h"
#include "comptes/registre.h"
#include "comptes/report.h"
#include "pc/fichiers_dos.h"

namespace comptes {
namespace {

constexpr std::size_t BLOC_SECOURS = 2048;
using NOM_ENREGISTRE = CHAMP_TEXTE<CAPACITE_NOM>;
// Name records go to disk as raw bytes: another size would shift every name after the first in
// existing files.
static_assert(sizeof(NOM_ENREGISTRE) == 9);

void Ferme(pc::FICHIER_DOS f, const ecran::TEXTE& nom) {
    if (int code = pc::Dos_ferme(f)) Echec(code, nom);
}

bool Fin(pc::FICHIER_DOS f, const ecran::TEXTE& nom) {
    bool fin = true;
    if (int code = pc::Dos_fin(f, fin)) Echec(code, nom);
    return fin;
}

// Une copie tronquée ne remplace pas la précédente : une écriture courte est un
// échec comme les autres.
void Copie_secours(const ecran::TEXTE& compte, const ecran::TEXTE& secours) {
    pc::FICHIER_DOS source, copie;
    if (int code = pc::Dos_ouvre(compte, pc::MODE_DOS::LECTURE, source)) Echec(code, compte);
    if (int code = pc::Dos_cree_a_cote(secours, copie)) Echec(code, secours);
    char bloc[BLOC_SECOURS];
    for (;;) {
        std::size_t lus = 0, ecrits = 0;
        if (int code = pc::Dos_lit(source, bloc, sizeof bloc, lus)) Echec(code, compte);
        if (lus == 0) break;
        if (int code = pc::Dos_ecrit_bloc(copie, bloc, lus, ecrits)) Echec(code, secours);
        if (ecrits < lus) Echec(pc::DOS_ECRITURE_COURTE, secours);
    }
    Ferme(source, compte);
    Ferme(copie, secours);
}

// Au-delà de 500, une seule archive par ouverture, et seulement si ce qui reste
// tient dans le registre ; sinon rien n'est écrit. Sans coupure au premier
// passage du seuil, plus d'archive : une coupure trouvée plus loin ne laisserait
// rien à redescendre et ferait perdre des opérations.
int Passe_seuil(int i, std::int16_t coupure, bool& seuil_passe, std::uint64_t enregistrements,
                std::uint8_t n, const ecran::TEXTE& nom) {
    // i is the slot about to be filled. Past the threshold it is either kept or replaced by the
    // one Archive_annee returns, and Charge_compte reads the next record there.
    if (i <= SEUIL_ARCHIVE || seuil_passe) return i;
    seuil_passe = true;
    if (coupure == 0) return i;
    // coupure is the 1-based index of the first operation kept, so coupure - 1 of them leave: with
    // 700 records and a coupure of 201, 500 must still fit.
    if (enregistrements - static_cast<std::uint64_t>(coupure - 1) > MAX_OPERATIONS) Echec(CODE_REGISTRE_PLEIN, nom);
    return Archive_annee(coupure, n);
}

}  // namespace

ecran::TEXTE Nom_fichier_noms() { return liste.usager + ".bib"; }
ecran::TEXTE Nom_fichier_compte(std::uint8_t n) { return liste.usager + ".$" + std::to_string(n); }
ecran::TEXTE Nom_secours(const ecran::TEXTE& compte) { return compte + "s"; }

bool Usager_acceptable(const ecran::TEXTE& usager) {
    // The explicit length 3 keeps the zero byte in the set; built from the bare literal, the
    // string would stop before it.
    return usager.find_first_of(std::string("/\\\0", 3)) == ecran::TEXTE::npos;
}

void Lit_noms() {
    const ecran::TEXTE nom = Nom_fichier_noms();
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f)) Echec(code, nom);
    // Les noms d'un usager précédent ne restent pas derrière les siens.
    liste.noms = {};
    int k = 0;
    while (k < MAX_COMPTES && !Fin(f, nom)) {
        NOM_ENREGISTRE enregistre;
        if (int code = pc::Dos_lit_enregistrement(f, &enregistre, sizeof enregistre)) Echec(code, nom);
        liste.noms[static_cast<std::size_t>(k++)] = enregistre.Texte();
    }
    Ferme(f, nom);
    liste.nb_comptes = static_cast<std::int16_t>(k);
}

void Ecrit_noms() {
    const ecran::TEXTE nom = Nom_fichier_noms();
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_cree_a_cote(nom, f)) Echec(code, nom);
    for (int k = 0; k < liste.nb_comptes && k < MAX_COMPTES; ++k) {
        NOM_ENREGISTRE enregistre;
        enregistre.Fixe(liste.noms[static_cast<std::size_t>(k)]);
        if (int code = pc::Dos_ecrit(f, &enregistre, sizeof enregistre)) Echec(code, nom);
    }
    Ferme(f, nom);
}

void Charge_compte(std::uint8_t n) {
    // Every slot is emptied first, so a shorter account leaves nothing of the previous one behind
    // its last operation.
    for (int i = 1; i <= MAX_OPERATIONS; ++i) Vide_operation(i);
    const ecran::TEXTE nom = Nom_fichier_compte(n);
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f)) Echec(code, nom);
    std::uint64_t taille = 0;
    if (int code = pc::Dos_taille(f, taille)) Echec(code, nom);
    // Rounded up, so an incomplete last record counts as one: ten records plus one byte give 11.
    const std::uint64_t enregistrements = (taille + TAILLE_OPERATION - 1) / TAILLE_OPERATION;
    int i = 0;
    std::int16_t coupure = 0;
    bool seuil_passe = false;
    while (!Fin(f, nom)) {
        i = Passe_seuil(i + 1, coupure, seuil_passe, enregistrements, n, nom);
        if (i > MAX_OPERATIONS) Echec(CODE_REGISTRE_PLEIN, nom);
        if (int code = pc::Dos_lit_enregistrement(f, &Operation(i), TAILLE_OPERATION)) Echec(code, nom);
        Borne_longueurs(Operation(i));
        // coupure is updated after the record is read, so Passe_seuil decides on the operations
        // already in the register, not on the one to come.
        Suit_annee(i, coupure);
    }
    Ferme(f, nom);
    registre.nombre = static_cast<std::int16_t>(i);
    liste.compte = n;
}

void Sauve_compte() {
    const ecran::TEXTE nom = Nom_fichier_compte(liste.compte);
    // The backup is taken from the file still in place, before its replacement is created; an
    // account never saved has nothing to copy.
    if (ecran::Fichier_existe(nom)) Copie_secours(nom, Nom_secours(nom));
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_cree_a_cote(nom, f)) Echec(code, nom);
    for (int i = 1; i <= registre.nombre; ++i)
        if (int code = pc::Dos_ecrit(f, &Operation(i), TAILLE_OPERATION)) Echec(code, nom);
    Ferme(f, nom);
}

}  // namespace comptes
