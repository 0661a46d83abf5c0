// Le relevé du compte ouvert (F7) : son nom de fichier et son contenu, à partir
// du registre ; le rendu en PDF est dans releve_pdf.
#pragma once
#include "comptes/sorties/releve_pdf.h"
#include "ecran/ecran.h"
#include "pc/temps/horloge.h"

namespace comptes {

// usager-compte-aaaammjj.pdf, en page 437 ; ce qui n'irait pas dans un nom de
// fichier (séparateurs, blancs, signes) devient "_".
ecran::TEXTE Nom_releve(const ecran::TEXTE& usager, const ecran::TEXTE& compte, const pc::DATE_DOS& jour);

// Titre (usager, compte, date), colonnes du registre et solde courant, marques,
// les trois soldes à la fin.
DOCUMENT_PDF Releve_du_registre(const pc::DATE_DOS& jour);

}  // namespace comptes
