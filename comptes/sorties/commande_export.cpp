/*
 * Answers --liste, which sums up a user's accounts and year archives, and --exporte, which prints
 * one account or all of them in a chosen format. Commande_export turns the arguments into a
 * DEMANDE, resets the shared data, sets liste.usager and hands over to Liste or Exporte_comptes.
 * Both call Lit_noms first, because the count and names held in the global liste drive their
 * loops. The text is built whole in code page 437, written to standard output in one go, then
 * flushed and checked. A malformed argument ends the program through Usage before any account is
 * read.
 */
#include "comptes/sorties/commande_export.h"

#include "comptes/donnees/echec.h"
#include "comptes/sorties/export.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/donnees/historique.h"
#include "comptes/sorties/lecture_comptes.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/report.h"
#include "comptes/sorties/textes_sortie.h"
#include "comptes/donnees/trois_soldes.h"
#include "pc/cp437.h"
#include "pc/temps/horloge.h"
#include "pc/programme/programme.h"

namespace comptes {
namespace {

using ecran::TEXTE;

constexpr const char* USAGE =
    "usage : comptes --liste USAGER, ou comptes --exporte csv|csv-fr|qif|ledger USAGER [COMPTE] [--archives] "
    "[--devise EUR]";

// Being noreturn, this lets Format end without a return value and lets callers go on as if the
// argument were valid.
[[noreturn]] void Usage(const std::string& raison) {
    pc::Termine_sur_erreur(STATUT_USAGE, pc::Cp437("comptes : " + raison + " ; " + USAGE));
}

struct DEMANDE {
    bool liste = false;
    FORMAT_EXPORT format = FORMAT_EXPORT::CSV;
    TEXTE usager;
    int compte = 0;  // 0 : tous
    bool archives = false;
    OPTIONS_EXPORT options;
};

FORMAT_EXPORT Format(const std::string& mot) {
    if (mot == "csv") return FORMAT_EXPORT::CSV;
    if (mot == "csv-fr") return FORMAT_EXPORT::CSV_FR;
    if (mot == "qif") return FORMAT_EXPORT::QIF;
    if (mot == "ledger") return FORMAT_EXPORT::LEDGER;
    Usage("format inconnu « " + mot + " » (csv, csv-fr, qif ou ledger)");
}

TEXTE Usager(const std::string& mot) {
    const TEXTE usager = pc::Utf8_vers_cp437(mot);
    // The length is measured after conversion, since code page 437 holds an accented letter in one
    // byte where UTF-8 takes two.
    if (usager.size() > CAPACITE_NOM || !Usager_acceptable(usager))
        Usage("nom d'usager impossible « " + mot + " » (8 caractères au plus, sans / ni \\)");
    return usager;
}

int Numero_compte(const std::string& mot) {
    int n = 0;
    for (char c : mot) {
        // Testing n before it grows stops long input from overflowing. With a limit of 10, "1000"
        // is refused at its fourth character, when n is 100; "100" gets through the loop and is
        // refused by the range test below.
        if (c < '0' || c > '9' || n > MAX_COMPTES) Usage("numéro de compte impossible « " + mot + " » (1 à 10)");
        n = n * 10 + (c - '0');
    }
    if (mot.empty() || n < 1 || n > MAX_COMPTES) Usage("numéro de compte impossible « " + mot + " » (1 à 10)");
    return n;
}

// Des lettres seulement : un code que hledger et ledger lisent sans guillemets.
TEXTE Devise(const std::string& mot) {
    // An empty code is refused here, because the loop below would find no bad character in it.
    bool lettres = !mot.empty() && mot.size() <= 10;
    for (char c : mot) lettres = lettres && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!lettres) Usage("devise impossible « " + mot + " » (des lettres : EUR)");
    return mot;
}

DEMANDE Lit_demande(const std::vector<std::string>& arguments) {
    DEMANDE d;
    std::vector<std::string> mots;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        // These two options count only after --exporte. With --liste they fall into mots, where
        // the test for exactly one word refuses them.
        if (arguments[k] == "--archives" && arguments[0] == "--exporte") d.archives = true;
        else if (arguments[k] == "--devise" && arguments[0] == "--exporte") {
            // The increment takes the code as the option's value, so the loop does not also count
            // it among the plain words.
            if (++k == arguments.size()) Usage("--devise attend un code (EUR)");
            d.options.devise = Devise(arguments[k]);
        } else mots.push_back(arguments[k]);
    }
    d.liste = arguments[0] == "--liste";
    if (d.liste) {
        if (mots.size() != 1) Usage("--liste attend un nom d'usager");
        d.usager = Usager(mots[0]);
        return d;
    }
    if (mots.size() < 2 || mots.size() > 3) Usage("--exporte attend un format et un nom d'usager");
    d.format = Format(mots[0]);
    d.usager = Usager(mots[1]);
    // Without a third word the number stays 0, which Exporte_comptes takes as every account.
    if (mots.size() == 3) d.compte = Numero_compte(mots[2]);
    return d;
}

TEXTE Ligne_compte(int n, const TEXTE& nom) {
    std::vector<OPERATION> operations;
    const TEXTE fichier = Nom_fichier_compte(static_cast<std::uint8_t>(n));
    // The code is examined here rather than treated at once as a failure, so that an account with
    // no file still gets its line in the list.
    const int code = Essaie_lit_operations(fichier, operations);
    TEXTE debut = A_droite(std::to_string(n), 4) + "  " + A_gauche(exporte::Propre(nom), 8) + "  ";
    // Un compte ajouté mais jamais enregistré n'a pas encore de fichier.
    if (code == pc::DOS_FICHIER_INTROUVABLE) return debut + pc::Cp437("(pas encore de fichier ") + fichier + ")\n";
    if (code != pc::DOS_OK) Echec(code, fichier);
    const SOLDES s = Soldes_de(operations);
    // This is the date of the last operation in register order, which need not be the latest date.
    // The empty case is set apart because back() needs at least one element.
    const TEXTE derniere = operations.empty() ? "" : exporte::Propre(operations.back().date.Texte());
    return debut + A_droite(std::to_string(operations.size()), 10) + "  " + A_droite(Texte_montant(s.net), 12) +
           "  " + A_droite(Texte_montant(s.banque), 12) + "  " + derniere + "\n";
}

// Archive lines gather in a string of their own while the accounts are walked a second time; they
// can then follow the whole account table, and an empty string means that there were none.
void Liste(const DEMANDE& d, int annee) {
    Lit_noms();
    TEXTE o = pc::Cp437("Usager ") + d.usager + " : " + std::to_string(liste.nb_comptes) + " compte" +
              (liste.nb_comptes > 1 ? "s" : "") + "\n";
    o += pc::Cp437("  N°  Compte    Opérations     Solde Net  Solde Banque  Dernière\n");
    // Accounts are numbered from 1 but their names are indexed from 0, so account 1 takes noms[0].
    for (int n = 1; n <= liste.nb_comptes; ++n) o += Ligne_compte(n, liste.noms[static_cast<std::size_t>(n - 1)]);
    TEXTE archives;
    for (int n = 1; n <= liste.nb_comptes; ++n)
        for (const ARCHIVE& a : Archives_du_compte(static_cast<std::uint8_t>(n), annee)) {
            const std::vector<OPERATION> ops = Lit_operations(a.nom);
            archives += "  " + A_gauche(a.nom, 8) + pc::Cp437("  compte ") + A_droite(std::to_string(n), 2) + "  " +
                        std::to_string(a.an) + "  " + A_droite(std::to_string(ops.size()), 5) +
                        pc::Cp437(ops.size() == 1 ? " opération\n" : " opérations\n");
        }
    o += archives.empty() ? pc::Cp437("Aucune archive d'année.\n") : pc::Cp437("Archives d'année :\n") + archives;
    pc::Ecrit_sortie_standard(o);
}

// Un compte listé sans fichier (ajouté, jamais sauvé) s'ouvre neuf dans le programme :
// il n'a encore aucune opération.
std::vector<OPERATION> Operations_du_compte(std::uint8_t n) {
    std::vector<OPERATION> operations;
    const TEXTE nom = Nom_fichier_compte(n);
    const int code = Essaie_lit_operations(nom, operations);
    if (code != pc::DOS_OK && code != pc::DOS_FICHIER_INTROUVABLE) Echec(code, nom);
    return operations;
}

// Reads each archive of the account and lets Historique join them with the current operations,
// which may be empty if the account has no file yet.
std::vector<OPERATION> Historique_du_compte(std::uint8_t n, int annee) {
    std::vector<std::vector<OPERATION>> archives;
    for (const ARCHIVE& a : Archives_du_compte(n, annee)) archives.push_back(Lit_operations(a.nom));
    return Historique(archives, Operations_du_compte(n));
}

void Exporte_comptes(const DEMANDE& d, int annee) {
    Lit_noms();
    // The number can be checked against the user's real count only now that Lit_noms has run. A
    // request for all accounts, 0, passes this test.
    if (d.compte > liste.nb_comptes)
        Usage("l'usager " + pc::Cp437_vers_utf8(liste.usager) +
              (liste.nb_comptes == 1 ? " n'a qu'un compte"
                                     : " n'a que " + std::to_string(liste.nb_comptes) + " comptes") +
              ", pas de compte " + std::to_string(d.compte));
    std::vector<COMPTE_EXPORTE> comptes;
    for (int n = 1; n <= liste.nb_comptes; ++n) {
        if (d.compte != 0 && n != d.compte) continue;
        const auto numero = static_cast<std::uint8_t>(n);
        // Year archives are read only when asked for; otherwise the account's current operations
        // go out alone.
        comptes.push_back({numero, liste.noms[static_cast<std::size_t>(n - 1)],
                           d.archives ? Historique_du_compte(numero, annee) : Operations_du_compte(numero)});
    }
    const TEXTE texte = Exporte(d.format, comptes, annee, d.options);
    // Le tableur reconnaît l'UTF-8 à sa marque d'ordre, que la page 437 n'a pas.
    if (d.format == FORMAT_EXPORT::CSV_FR)
        pc::Ecrit_sortie_standard_utf8("\xEF\xBB\xBF" + pc::Cp437_vers_utf8_texte(texte));
    else
        pc::Ecrit_sortie_standard(texte);
}

}  // namespace

bool Est_commande_export(const std::string& premier) { return premier == "--liste" || premier == "--exporte"; }

int Commande_export(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !Est_commande_export(arguments[0])) Usage("option inconnue");
    const DEMANDE d = Lit_demande(arguments);
    Reinitialise_donnees();
    // This must be set before Liste or Exporte_comptes runs, as Lit_noms is given no user name of
    // its own.
    liste.usager = d.usager;
    const int annee = pc::Date_dos().an;
    if (d.liste)
        Liste(d, annee);
    else
        Exporte_comptes(d, annee);
    // Une sortie tronquée (disque plein) n'est pas un export réussi.
    const std::string raison = pc::Vide_sortie_standard();
    if (!raison.empty())
        pc::Termine_sur_erreur(STATUT_SORTIE_INCOMPLETE, pc::Cp437("comptes : sortie incomplète, " + raison));
    return 0;
}

}  // namespace comptes
