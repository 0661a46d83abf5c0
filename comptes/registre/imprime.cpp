/*
 * Writes the open account's statement as a PDF, then offers to send it to the default printer.
 * Imprime stops with a message if the PDF can't be produced or written; only after a successful
 * write does it query lpstat, and Envoie runs lp only on an explicit yes. Declining therefore
 * still leaves the file on disk.
 */
#include "comptes/registre/imprime.h"

#include <vector>

#include "comptes/donnees/echec.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/registre/messages.h"
#include "comptes/donnees/registre.h"
#include "comptes/registre/registre_ecran.h"
#include "comptes/sorties/releve.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/programme/processus.h"

namespace comptes {
namespace {

using ecran::TEXTE;

// Le fichier part à lp sous un chemin qui ne peut pas passer pour une option.
void Envoie(const std::string& imprimante, const std::string& fichier) {
    std::string sortie;
    // A negative status is reported as lp not found, a positive one as lp's own exit status.
    const int statut = pc::Lance_programme({"lp", "-d", imprimante, "./" + fichier}, sortie);
    if (statut == 0)
        Message_momentane(fichier + " envoyé à " + imprimante);
    else
        Refus("Impression refusée (lp : " + (statut < 0 ? std::string("introuvable") : "statut " + std::to_string(statut)) + ")");
}

}  // namespace

// Takes what follows the last colon of the first line, trimmed: "system default destination:
// laser" gives "laser". A failed command, a missing colon or a name containing blanks or "/" gives
// an empty string, which Imprime treats as no printer.
std::string Imprimante_de(int statut, const std::string& sortie) {
    if (statut != 0) return {};
    const std::string ligne = sortie.substr(0, sortie.find('\n'));
    const std::size_t deux_points = ligne.rfind(':');
    if (deux_points == std::string::npos) return {};
    std::string nom = ligne.substr(deux_points + 1);
    nom.erase(0, nom.find_first_not_of(" \t"));
    nom.erase(nom.find_last_not_of(" \t\r") + 1);
    // Un nom d'imprimante n'a ni blanc ni "/" : autre chose est un message.
    if (nom.empty() || nom.find_first_of(" \t/") != std::string::npos) return {};
    return nom;
}

void Imprime() {
    std::string raison;
    if (!Pdf_possible(raison)) {
        Refus("Relevé impossible : " + raison);
        return;
    }
    const pc::DATE_DOS jour = pc::Date_dos();
    const TEXTE nom = Nom_releve(liste.usager, liste.noms[static_cast<std::size_t>(liste.compte - 1)], jour);
    // An empty result is handled below as a write error, so no empty file is written.
    const std::string octets = Rend_pdf(Releve_du_registre(jour));
    // Un relevé qui ne s'écrit pas n'arrête pas le programme : le registre, pas
    // encore sauvé, serait perdu.
    const int code = octets.empty() ? pc::DOS_DEFAUT_ECRITURE : Remplace_fichier(nom, octets, Nom_fichier_compte(liste.compte));
    if (code != pc::DOS_OK) {
        Refus("Erreur " + std::to_string(code) + " (" + pc::Cp437_vers_utf8(Texte_erreur(code)) + ") : relevé non écrit");
        return;
    }
    const std::string fichier = pc::Cp437_vers_utf8(nom);
    std::string sortie;
    // Imprimante_de takes sortie by reference, so it reads the text after Lance_programme has run,
    // whatever the argument order.
    const std::string imprimante = Imprimante_de(pc::Lance_programme({"lpstat", "-d"}, sortie), sortie);
    // The empty test comes first, so without a printer no question is asked.
    if (imprimante.empty() || Question_o_n_echap(fichier + " écrit. Imprimer sur " + imprimante + " (O/N) ?") != 'O') {
        Message_momentane("Relevé écrit : " + fichier);
        return;
    }
    Envoie(imprimante, fichier);
}

}  // namespace comptes
