/*
 * Reads account files into vectors of operations without touching the shared register.
 * Essaie_lit_operations returns the DOS code to its caller, while Lit_operations passes a failure
 * to Echec. Archives_du_compte finds an account's archives by trying to open each possible
 * two-digit year.
 */
#include "comptes/lecture_comptes.h"

#include <algorithm>

#include "comptes/dates_completes.h"
#include "comptes/echec.h"
#include "comptes/report.h"
#include "pc/fichiers_dos.h"

namespace comptes {
namespace {

int Lit_tout(pc::FICHIER_DOS f, std::vector<OPERATION>& operations) {
    for (;;) {
        bool fin = true;
        if (int code = pc::Dos_fin(f, fin)) return code;
        if (fin) return pc::DOS_OK;
        OPERATION op;
        if (int code = pc::Dos_lit_enregistrement(f, &op, TAILLE_OPERATION)) return code;
        Borne_longueurs(op);
        operations.push_back(op);
    }
}

}  // namespace

int Essaie_lit_operations(const ecran::TEXTE& nom, std::vector<OPERATION>& operations) {
    operations.clear();
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f)) return code;
    const int code = Lit_tout(f, operations);
    if (code != pc::DOS_OK) {
        // The file is released here without its own result, so the caller gets the code of the
        // read that failed; operations may already hold the records read before it.
        pc::Dos_abandonne(f);
        return code;
    }
    return pc::Dos_ferme(f);
}

std::vector<OPERATION> Lit_operations(const ecran::TEXTE& nom) {
    std::vector<OPERATION> operations;
    if (int code = Essaie_lit_operations(nom, operations)) Echec(code, nom);
    return operations;
}

std::vector<ARCHIVE> Archives_du_compte(std::uint8_t n, int annee_du_jour) {
    std::vector<ARCHIVE> archives;
    for (int aa = 0; aa < 100; ++aa) {
        const ecran::TEXTE nom = Nom_archive(ecran::Chiffres(static_cast<std::uint16_t>(aa), 2), n);
        pc::FICHIER_DOS f;
        if (pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f) != pc::DOS_OK) continue;
        pc::Dos_abandonne(f);
        archives.push_back({nom, Annee_complete(aa, annee_du_jour)});
    }
    // Names are tried from 00 to 99, which is not chronological: if 98 stands for 1998 and 05 for
    // 2005, sorting on the full year puts 98 first.
    std::sort(archives.begin(), archives.end(), [](const ARCHIVE& a, const ARCHIVE& b) { return a.an < b.an; });
    return archives;
}

}  // namespace comptes
