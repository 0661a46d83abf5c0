#include "comptes/donnees/report.h"

#include "comptes/donnees/echec.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/donnees/registre.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/temps/horloge.h"

namespace comptes {

ecran::TEXTE Nom_archive(std::string_view annee, std::uint8_t n) { return ecran::TEXTE(annee) + ".$" + std::to_string(n); }

bool Nom_d_archive(const ecran::TEXTE& usager) {
    return usager.size() == 2 && usager[0] >= '0' && usager[0] <= '9' && usager[1] >= '0' && usager[1] <= '9';
}

bool Archive_serait_un_compte(std::string_view annee) {
    const ecran::TEXTE usager(annee);
    return usager == liste.usager || pc::Dos_present(usager + ".bib");
}

void Nouveau_compte() {
    for (int i = 1; i <= MAX_OPERATIONS; ++i) Vide_operation(i);
    registre.nombre = 1;
    const pc::DATE_DOS jour = pc::Date_dos();
    Operation(1).date.Fixe(ecran::Chiffres(jour.jour, 2) + "/" + ecran::Chiffres(jour.mois, 2) + "/" +
                           ecran::Chiffres(jour.an, 2));
    Operation(1).categorie.Fixe("Report");
}

void Suit_annee(int i, std::int16_t& coupure) {
    if (coupure != 0 || i < 2) return;
    // Deux caractères comparés en place, sans appel : l'ouverture le fait pour chaque
    // enregistrement d'une année entière.
    const std::string_view annee = Operation(i).Annee(), premiere = Operation(2).Annee();
    bool meme = annee.size() == premiere.size();
    for (std::size_t k = 0; meme && k < annee.size(); ++k) meme = annee[k] == premiere[k];
    if (!meme) coupure = static_cast<std::int16_t>(i - 1);
}

namespace {

// Le bloc est-il déjà là, aligné sur les enregistrements ?
bool Tient_deja(const std::string& archive, const std::string& bloc) {
    for (std::size_t pos = 0; pos + bloc.size() <= archive.size(); pos += TAILLE_OPERATION)
        if (archive.compare(pos, bloc.size(), bloc) == 0) return true;
    return false;
}

// Lue, allongée et remplacée sous son propre verrou : deux usagers qui archivent
// la même année en même temps y ajoutent chacun ses cases, l'un après l'autre.
void Ecrit_archive(const ecran::TEXTE& nom, const std::string& bloc, const ecran::TEXTE& compte) {
    pc::VERROU_DOS verrou = pc::AUCUN_VERROU;
    long detenteur = 0;
    if (int code = pc::Dos_verrouille(nom, verrou, detenteur, compte, true)) Echec(code, nom);
    std::string archive;
    const int lecture = Lit_fichier(nom, archive, TAILLE_MAX_ARCHIVE);
    if (lecture != pc::DOS_OK && lecture != pc::DOS_FICHIER_INTROUVABLE) Echec(lecture, nom);
    if (!Tient_deja(archive, bloc))
        if (int code = Remplace_fichier(nom, archive + bloc, compte)) Echec(code, nom);
    pc::Dos_deverrouille(verrou);
}

}  // namespace

int Archive_annee(std::int16_t coupure, std::uint8_t n, bool ecrire) {
    // Le report part en archive tel qu'il était avant d'y verser l'année.
    const auto* debut = reinterpret_cast<const char*>(&Operation(1));
    if (ecrire)
        Ecrit_archive(Nom_archive(Operation(coupure).Annee(), n),
                      std::string(debut, static_cast<std::size_t>(coupure) * TAILLE_OPERATION), Nom_fichier_compte(n));
    double report = Operation(1).Montant();
    for (int j = 2; j <= coupure; ++j) report += Operation(j).Montant();
    Operation(1).Fixe_montant(report);
    Operation(1).date = Operation(coupure).date;
    for (int j = coupure + 1; j <= SEUIL_ARCHIVE; ++j) Operation(j - coupure + 1) = Operation(j);
    const int suivante = SEUIL_ARCHIVE + 2 - coupure;
    for (int j = suivante; j <= SEUIL_ARCHIVE; ++j) Vide_operation(j);  // rien de périmé au-dessus
    return suivante;
}

}  // namespace comptes
