/*
 * Builds the statement of the open account from the shared liste and registre, which must already
 * be loaded. Releve_du_registre walks the register in order with a running balance, and Ligne lays
 * each operation out in fixed columns. Padding is done in page 437, one byte per character, and
 * conversion to UTF-8 comes after; the other way round, accented letters would shift the columns.
 */
#include "comptes/sorties/releve.h"

#include "comptes/donnees/dates_completes.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/trois_soldes.h"
#include "comptes/sorties/textes_sortie.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

using ecran::TEXTE;

bool Sur_dans_un_nom(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
           (c >= 0x80 && c <= 0xA5);  // les lettres accentuées
}

// C:A(B) gives C_A_B_; an empty text stays empty.
TEXTE Nom_sur(const TEXTE& texte) {
    TEXTE o = ecran::Sans_blancs_droite(ecran::Sans_blancs_gauche(texte));
    for (char& c : o)
        if (!Sur_dans_un_nom(static_cast<unsigned char>(c))) c = '_';
    return o;
}

// Widths and blanks add up to 90 characters and must match the heading built in
// Releve_du_registre. A mark other than @ or X prints as a blank.
TEXTE Ligne(const OPERATION& op, double solde) {
    return A_droite(Sans_commandes(op.date.Texte()), 8) + " " + A_droite(Texte_montant(op.Montant()), 10) + " " +
           A_droite(Sans_commandes(op.type.Texte()), 2) + " " + A_droite(Sans_commandes(op.numero.Texte()), 7) + " " +
           A_gauche(Sans_commandes(op.categorie.Texte()), 10) + " " + A_gauche(Sans_commandes(op.tiers.Texte()), 20) + " " +
           A_gauche(Sans_commandes(op.notes.Texte()), 13) + " " + TEXTE(1, op.Marque() == '@' || op.Marque() == 'X' ? op.Marque() : ' ') +
           " " + A_droite(Texte_montant(solde), 11);
}

DATE_COMPLETE Date_du_jour(const pc::DATE_DOS& jour) { return {jour.an, jour.mois, jour.jour}; }

}  // namespace

TEXTE Nom_releve(const TEXTE& usager, const TEXTE& compte, const pc::DATE_DOS& jour) {
    return Nom_sur(usager) + "-" + Nom_sur(compte) + "-" + Date_compacte(Date_du_jour(jour)) + ".pdf";
}

DOCUMENT_PDF Releve_du_registre(const pc::DATE_DOS& jour) {
    // Account numbers start at 1, the names at index 0.
    const TEXTE compte = liste.noms[static_cast<std::size_t>(liste.compte - 1)];
    DOCUMENT_PDF d;
    d.titre = pc::Cp437_vers_utf8(Sans_commandes(pc::Cp437("Relevé du compte ") + compte + " de " + liste.usager));
    d.sous_titre = pc::Cp437_vers_utf8(Sans_commandes(pc::Cp437("Usager : ") + liste.usager + "    Compte : " + compte +
                                               pc::Cp437("    Édité le ") + Date_longue(Date_du_jour(jour)) + "    " +
                                               std::to_string(registre.nombre) + pc::Cp437(" opérations")));
    d.colonnes = pc::Cp437_vers_utf8(A_gauche("Date", 8) + " " + A_droite("Montant", 10) + " Ty " +
                                     A_droite(pc::Cp437("Numéro"), 7) + " " + A_gauche(pc::Cp437("Catégorie"), 10) +
                                     " " + A_gauche("Tiers", 20) + " " + A_gauche("Notes", 13) + " V " +
                                     A_droite("Solde", 11));
    const SOLDES soldes = Soldes_de(Operations_tenues());
    double solde = 0;
    for (int i = 1; i <= registre.nombre; ++i) {
        // The balance on a line already includes its own amount: 100.00 followed by -12.50 shows
        // 100.00, then 87.50.
        solde += Operation(i).Montant();
        d.lignes.push_back(pc::Cp437_vers_utf8(Ligne(Operation(i), solde)));
    }
    // Carte is what remains of pointe once the bank balance is taken out: 57.50 less 70.00 gives
    // -12.50.
    d.conclusion = {"Solde Carte  = " + A_droite(Texte_montant(soldes.pointe - soldes.banque), 11),
                    "Solde Net    = " + A_droite(Texte_montant(soldes.net), 11),
                    "Solde Banque = " + A_droite(Texte_montant(soldes.banque), 11)};
    return d;
}

}  // namespace comptes
