#include "comptes/donnees/fichiers_comptes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <string>

#include "comptes/donnees/echec.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/report.h"
#include "comptes/donnees/sauvetage.h"
#include "comptes/donnees/verrou_usager.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {
namespace {

using NOM_ENREGISTRE = CHAMP_TEXTE<CAPACITE_NOM>;
static_assert(sizeof(NOM_ENREGISTRE) == 9);

void Ferme(pc::FICHIER_DOS f, const ecran::TEXTE& nom) {
    if (int code = pc::Dos_ferme(f)) Echec(code, nom);
}

// Un compte abîmé arrête le programme, mais dit où est la version précédente.
[[noreturn]] void Echec_compte(int code, const ecran::TEXTE& nom) {
    const ecran::TEXTE secours = Nom_secours(nom);
    if (pc::Dos_present(secours)) Echec(code, nom, pc::Cp437("copie précédente : ") + secours);
    Echec(code, nom);
}

std::string Octets_registre() {
    const auto* debut = reinterpret_cast<const char*>(&Operation(1));
    return std::string(debut, static_cast<std::size_t>(registre.nombre) * TAILLE_OPERATION);
}

// Une seule écriture ; le fichier est encore ouvert, à fermer avec les autres.
int Ecrit_a_cote(const ecran::TEXTE& nom, const std::string& octets, pc::FICHIER_DOS& f, const ecran::TEXTE& modele) {
    if (int code = pc::Dos_cree_a_cote(nom, f, modele)) return code;
    return pc::Dos_ecrit(f, octets.data(), octets.size());
}

bool Annee_valide(std::string_view annee) {
    return annee.size() == 2 && std::isdigit(static_cast<unsigned char>(annee[0])) &&
           std::isdigit(static_cast<unsigned char>(annee[1]));
}

// Au-delà de 500, une seule archive par ouverture, et seulement si ce qui reste
// tient dans le registre ; sinon rien n'est écrit. Sans coupure au premier
// passage du seuil, plus d'archive : une coupure trouvée plus loin ne laisserait
// rien à redescendre et ferait perdre des opérations.
int Passe_seuil(int i, std::int16_t coupure, bool& seuil_passe, std::uint64_t enregistrements,
                std::uint8_t n, const ecran::TEXTE& nom) {
    if (i <= SEUIL_ARCHIVE || seuil_passe) return i;
    seuil_passe = true;
    // Une année lue du fichier qui n'est pas deux chiffres ne nomme aucune archive.
    if (coupure == 0 || !Annee_valide(Operation(coupure).Annee())) return i;
    if (Archive_serait_un_compte(Operation(coupure).Annee())) return i;
    if (enregistrements - static_cast<std::uint64_t>(coupure - 1) > MAX_OPERATIONS) Echec_compte(CODE_REGISTRE_PLEIN, nom);
    return Archive_annee(coupure, n, !etat_fichier.lecture_seule);
}

// Le compte et son dossier ; une copie de secours en lecture seule se verra à
// la sauvegarde, qui mettra alors le registre en sauvetage.
ETAT_FICHIER Etat_a_l_ouverture(const ecran::TEXTE& nom) {
    ETAT_FICHIER etat;
    etat.lecture_seule = pc::Dos_ecriture_possible(nom) != pc::DOS_OK;
    return etat;
}

// Le compte n, sans fichier, s'ouvre neuf sur son seul report.
void Ouvre_neuf(std::uint8_t n) {
    Nouveau_compte();
    etat_fichier.image = Octets_registre();
    liste.compte = n;
}

}  // namespace

ecran::TEXTE Nom_fichier_noms() { return liste.usager + ".bib"; }
ecran::TEXTE Nom_fichier_compte(std::uint8_t n) { return liste.usager + ".$" + std::to_string(n); }
ecran::TEXTE Nom_secours(const ecran::TEXTE& compte) { return compte + "s"; }

bool Usager_acceptable(const ecran::TEXTE& usager) {
    return usager.find_first_of(std::string("/\\\0", 3)) == ecran::TEXTE::npos;
}

int Lit_fichier(const ecran::TEXTE& nom, std::string& octets, std::uint64_t maximum) {
    octets.clear();
    pc::FICHIER_DOS f;
    std::uint64_t taille = 0;
    if (int code = pc::Dos_ouvre_lecture(nom, f, taille)) return code;
    int code = taille > maximum ? pc::DOS_LECTURE_COURTE : pc::DOS_OK;  // jamais lu en mémoire
    std::size_t lus = 0;
    if (code == pc::DOS_OK) {
        octets.resize(static_cast<std::size_t>(taille));
        code = pc::Dos_lit(f, octets.data(), octets.size(), lus);
        octets.resize(lus);
    }
    const int fermeture = pc::Dos_ferme(f);
    return code != pc::DOS_OK ? code : fermeture;
}

int Remplace_fichier(const ecran::TEXTE& nom, const std::string& octets, const ecran::TEXTE& modele) {
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_cree_a_cote(nom, f, modele)) return code;
    if (int code = pc::Dos_ecrit(f, octets.data(), octets.size())) {
        pc::Dos_abandonne(f);
        return code;
    }
    return pc::Dos_ferme(f);
}

void Lit_noms() {
    const ecran::TEXTE nom = Nom_fichier_noms();
    std::string octets;
    if (int code = Lit_fichier(nom, octets, TAILLE_MAX_NOMS)) Echec(code, nom);
    // Les noms d'un usager précédent ne restent pas derrière les siens.
    liste.noms = {};
    int k = 0;
    for (std::size_t pos = 0; k < MAX_COMPTES && pos < octets.size(); pos += sizeof(NOM_ENREGISTRE)) {
        if (octets.size() - pos < sizeof(NOM_ENREGISTRE)) Echec(pc::DOS_LECTURE_COURTE, nom);
        NOM_ENREGISTRE enregistre;
        std::memcpy(&enregistre, octets.data() + pos, sizeof enregistre);
        liste.noms[static_cast<std::size_t>(k++)] = enregistre.Texte();
    }
    liste.nb_comptes = static_cast<std::int16_t>(k);
}

void Ecrit_noms() {
    const ecran::TEXTE nom = Nom_fichier_noms();
    std::string octets;
    for (int k = 0; k < liste.nb_comptes && k < MAX_COMPTES; ++k) {
        NOM_ENREGISTRE enregistre;
        enregistre.Fixe(liste.noms[static_cast<std::size_t>(k)]);
        octets.append(reinterpret_cast<const char*>(&enregistre), sizeof enregistre);
    }
    long detenteur = 0;
    if (!Usager_toujours_tenu(detenteur)) Echec(pc::DOS_VERROU_TENU, nom);
    if (int code = Remplace_fichier(nom, octets)) Echec(code, nom);
}

void Charge_compte(std::uint8_t n) {
    const ecran::TEXTE nom = Nom_fichier_compte(n);
    // Au-delà du compteur, les cases sont vides : seules celles du compte d'avant et celles
    // que la lecture remplit sont à revider au-delà du nouveau compteur.
    int cases_ecrites = registre.nombre;
    pc::FICHIER_DOS f;
    std::uint64_t taille = 0;
    int ecriture = pc::DOS_OK;
    // L'ouverture dit aussi si le compte pourra s'écrire ; sans lui, son dossier le dit.
    int code = pc::Dos_ouvre_lecture(nom, f, taille, &ecriture);
    if (code == pc::DOS_OK) {
        etat_fichier = ETAT_FICHIER{};
        etat_fichier.lecture_seule = ecriture != pc::DOS_OK;
    } else {
        etat_fichier = Etat_a_l_ouverture(nom);
    }
    if (code == pc::DOS_FICHIER_INTROUVABLE) {  // listé, jamais sauvé
        etat_fichier.sans_fichier = true;
        Ouvre_neuf(n);
        return;
    }
    if (code != pc::DOS_OK) Echec(code, nom);
    // Plus grand que le plus grand compte valable : refusé avant d'être lu.
    if (taille > TAILLE_MAX_COMPTE) Echec_compte(pc::DOS_LECTURE_COURTE, nom);
    // D'une seule lecture, dans le registre même quand le fichier y tient : chaque
    // enregistrement y est déjà à sa case, ou plus haut après une archive.
    std::string tampon;
    char* octets = reinterpret_cast<char*>(&Operation(1));
    if (taille > MAX_OPERATIONS * TAILLE_OPERATION) {
        tampon.resize(static_cast<std::size_t>(taille));
        octets = tampon.data();
    }
    std::size_t lus = 0;
    if ((code = pc::Dos_lit(f, octets, static_cast<std::size_t>(taille), lus))) Echec(code, nom);
    cases_ecrites = static_cast<int>(std::min<std::size_t>(
        std::max<std::size_t>(cases_ecrites, (lus + TAILLE_OPERATION - 1) / TAILLE_OPERATION), MAX_OPERATIONS));
    Ferme(f, nom);
    const std::uint64_t enregistrements = (lus + TAILLE_OPERATION - 1) / TAILLE_OPERATION;
    // Jusqu'au seuil d'archive, chaque enregistrement entier va à sa case : bornés et
    // leur coupure cherchée d'une passe ; le seuil ne regarde que cette coupure.
    int i = static_cast<int>(std::min<std::size_t>(lus / TAILLE_OPERATION, SEUIL_ARCHIVE));
    if (octets != reinterpret_cast<char*>(&Operation(1)))
        std::memcpy(&Operation(1), octets, static_cast<std::size_t>(i) * TAILLE_OPERATION);
    // Le report à part : la coupure compare les suivantes à la case 2, et seul un compte
    // plus long que le seuil la demande.
    if (i >= 1) Borne_longueurs(Operation(1));
    const bool une_annee = i < 2 || Borne_longueurs(std::span(&Operation(2), static_cast<std::size_t>(i - 1)));
    const std::int16_t coupure = une_annee || lus <= SEUIL_ARCHIVE * TAILLE_OPERATION ? 0 : Coupure_jusqu_a(i);
    // Au-delà, chacun va à la case que lui laisse l'archive éventuelle ; bornés ensuite.
    bool seuil_passe = false;
    int apres_seuil = 0;
    for (std::size_t pos = static_cast<std::size_t>(i) * TAILLE_OPERATION; pos < lus; pos += TAILLE_OPERATION) {
        i = Passe_seuil(i + 1, coupure, seuil_passe, enregistrements, n, nom);
        if (apres_seuil == 0) apres_seuil = i;
        if (i > MAX_OPERATIONS) Echec_compte(CODE_REGISTRE_PLEIN, nom);
        if (lus - pos < TAILLE_OPERATION) Echec_compte(pc::DOS_LECTURE_COURTE, nom);
        char* const case_i = reinterpret_cast<char*>(&Operation(i));
        if (case_i != octets + pos) std::memmove(case_i, octets + pos, TAILLE_OPERATION);
    }
    if (apres_seuil != 0)
        Borne_longueurs(std::span(&Operation(apres_seuil), static_cast<std::size_t>(i - apres_seuil + 1)));
    for (int j = i + 1; j <= cases_ecrites; ++j) Vide_operation(j);
    registre.nombre = static_cast<std::int16_t>(i);
    liste.compte = n;
    if (etat_fichier.lecture_seule) etat_fichier.image = Octets_registre();
}

void Ouvre_compte_ajoute(std::uint8_t n) {
    const ecran::TEXTE nom = Nom_fichier_compte(n);
    if (pc::Dos_present(nom)) {
        Charge_compte(n);
        return;
    }
    etat_fichier = Etat_a_l_ouverture(nom);
    Ouvre_neuf(n);
}

void Sauve_compte() {
    const ecran::TEXTE nom = Nom_fichier_compte(liste.compte);
    const std::string nouveau = Octets_registre();
    if (etat_fichier.lecture_seule) {
        if (nouveau == etat_fichier.image) return;  // rien à perdre
        Arret_avec_sauvetage(pc::DOS_ACCES_REFUSE, nom, nom, nouveau);
    }
    long detenteur = 0;
    if (!Usager_toujours_tenu(detenteur)) Arret_avec_sauvetage(pc::DOS_VERROU_TENU, nom, nom, nouveau);
    std::string ancien;
    const int lecture = Lit_fichier(nom, ancien, TAILLE_MAX_COMPTE);
    if (lecture != pc::DOS_OK && lecture != pc::DOS_FICHIER_INTROUVABLE)
        Arret_avec_sauvetage(lecture, nom, nom, nouveau);
    // La copie de secours d'abord, le compte ensuite : une coupure entre les deux
    // laisse l'ancien compte et sa copie, jamais une copie du nouveau.
    pc::FICHIER_DOS fichiers[2];
    std::size_t nombre = 0;
    const ecran::TEXTE secours = Nom_secours(nom);
    if (lecture == pc::DOS_OK) {
        if (int code = Ecrit_a_cote(secours, ancien, fichiers[nombre++], nom)) Arret_avec_sauvetage(code, secours, nom, nouveau);
    }
    if (int code = Ecrit_a_cote(nom, nouveau, fichiers[nombre++], {})) Arret_avec_sauvetage(code, nom, nom, nouveau);
    std::size_t en_echec = 0;
    if (int code = pc::Dos_ferme_ensemble(std::span(fichiers, nombre), en_echec))
        Arret_avec_sauvetage(code, en_echec + 1 < nombre ? secours : nom, nom, nouveau);
    etat_fichier.image = nouveau;
}

}  // namespace comptes
