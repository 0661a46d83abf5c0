/*
 * Puts file error codes into words and stops the program with a message naming the code and the
 * file. Rapport_erreur builds the sentence around Texte_erreur; Echec adds any further detail and
 * passes the result to Termine_sur_erreur. Control never returns to the caller of Echec.
 */
#include "comptes/donnees/echec.h"

#include <string>

#include "pc/cp437.h"
#include "pc/programme/programme.h"

namespace comptes {

ecran::TEXTE Texte_erreur(int code) {
    switch (code) {
        case pc::DOS_FICHIER_INTROUVABLE: return pc::Cp437("fichier introuvable");
        case pc::DOS_CHEMIN_INTROUVABLE: return pc::Cp437("chemin introuvable");
        case pc::DOS_TROP_DE_FICHIERS: return pc::Cp437("trop de fichiers ouverts");
        case pc::DOS_ACCES_REFUSE: return pc::Cp437("accès refusé");
        case pc::DOS_POIGNEE_INVALIDE: return pc::Cp437("fichier non ouvert");
        case pc::DOS_DEFAUT_ECRITURE: return pc::Cp437("défaut d'écriture");
        case pc::DOS_DEFAUT_LECTURE: return pc::Cp437("défaut de lecture");
        case pc::DOS_VERROU_TENU: return pc::Cp437("verrou tenu ailleurs ou impossible à prendre");
        case pc::DOS_DISQUE_PLEIN: return pc::Cp437("disque plein");
        case pc::DOS_LIEN_REFUSE: return pc::Cp437("lien vers le fichier d'un autre, non suivi");
        case pc::DOS_LECTURE_COURTE: return pc::Cp437("enregistrement incomplet en lecture");
        case pc::DOS_ECRITURE_COURTE: return pc::Cp437("écriture incomplète, disque plein");
        case CODE_REGISTRE_PLEIN: return pc::Cp437("plus de 600 opérations dans le compte");
        // Rapport_erreur still prints the number, so an unlisted code can be identified.
        default: return pc::Cp437("erreur du système");
    }
}

ecran::TEXTE Rapport_erreur(int code, const ecran::TEXTE& fichier) {
    return "Erreur " + std::to_string(code) + " (" + Texte_erreur(code) + ") sur le fichier " + fichier;
}

void Echec(int code, const ecran::TEXTE& fichier) { Echec(code, fichier, {}); }

void Echec(int code, const ecran::TEXTE& fichier, const ecran::TEXTE& suite) {
    // Open files must be abandoned first, since nothing after the next call runs.
    pc::Dos_abandonne_tout();
    // An empty suite adds no separator, so the two-argument form ends at the file name.
    pc::Termine_sur_erreur(code, Rapport_erreur(code, fichier) + (suite.empty() ? "" : " ; " + suite));
}

}  // namespace comptes
