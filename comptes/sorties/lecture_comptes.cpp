/*
 * Reads a user's account files and finds the yearly archives beside them. Lit_operations relies on
 * Essaie_lit_operations and hands a nonzero code to Echec. Archives_du_compte tries the hundred
 * two-digit years and keeps the names that open, closing each file without reading it.
 */
#include "comptes/sorties/lecture_comptes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "comptes/donnees/dates_completes.h"
#include "comptes/donnees/echec.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/donnees/report.h"
#include "pc/fichiers/fichiers_dos.h"

namespace comptes {

// The vector is emptied first, so a failed read leaves no records from an earlier call.
int Essaie_lit_operations(const ecran::TEXTE& nom, std::vector<OPERATION>& operations) {
    operations.clear();
    std::string octets;
    if (int code = Lit_fichier(nom, octets)) return code;
    if (octets.size() % TAILLE_OPERATION != 0) return pc::DOS_LECTURE_COURTE;  // enregistrement incomplet
    if (octets.empty()) return pc::DOS_OK;  // compte vide : rien à copier
    operations.resize(octets.size() / TAILLE_OPERATION);
    // The bytes go straight over the records, so OPERATION must be plain data of exactly
    // TAILLE_OPERATION bytes.
    std::memcpy(operations.data(), octets.data(), octets.size());
    for (OPERATION& op : operations) Borne_longueurs(op);
    return pc::DOS_OK;
}

std::vector<OPERATION> Lit_operations(const ecran::TEXTE& nom) {
    std::vector<OPERATION> operations;
    if (int code = Essaie_lit_operations(nom, operations)) Echec(code, nom);
    return operations;
}

std::vector<ARCHIVE> Archives_du_compte(std::uint8_t n, int annee_du_jour) {
    std::vector<ARCHIVE> archives;
    for (int aa = 0; aa < 100; ++aa) {
        const ecran::TEXTE annee = ecran::Chiffres(static_cast<std::uint16_t>(aa), 2);
        if (Archive_serait_un_compte(annee)) continue;  // le compte d'un usager de deux chiffres
        const ecran::TEXTE nom = Nom_archive(annee, n);
        pc::FICHIER_DOS f;
        if (pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f) != pc::DOS_OK) continue;
        pc::Dos_abandonne(f);
        archives.push_back({nom, Annee_complete(aa, annee_du_jour)});
    }
    // The loop meets 04 before 98; sorting on the full year puts 1998 before 2004.
    std::sort(archives.begin(), archives.end(), [](const ARCHIVE& a, const ARCHIVE& b) { return a.an < b.an; });
    return archives;
}

}  // namespace comptes
