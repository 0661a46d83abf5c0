// Un document en pages A4 portrait, rendu en PDF par cairo (polices DejaVu) :
// titre, ligne des colonnes répétée sur chaque page, lignes de texte à chasse
// fixe, conclusion, numéros de pages. Les textes sont en UTF-8.
#pragma once
#include <string>
#include <vector>

namespace comptes {

struct DOCUMENT_PDF {
    std::string titre, sous_titre, colonnes;
    std::vector<std::string> lignes;
    std::vector<std::string> conclusion;  // à la suite des lignes, sur la même page si elle tient
};

// Lignes du corps par page (la conclusion compte les siennes, plus une de blanc).
int Lignes_par_page();
int Pages_du_document(const DOCUMENT_PDF& document);

// Faux, avec la raison, quand cairo n'est pas sur l'hôte.
bool Pdf_possible(std::string& raison);
// Les octets du PDF ; vide si cairo n'a pas pu le faire.
std::string Rend_pdf(const DOCUMENT_PDF& document);

}  // namespace comptes
