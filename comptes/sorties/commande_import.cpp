/*
 * Imports a bank statement in OFX, QIF or CSV into one account, or with --essai only reports what
 * the import would do. Commande_import reads the arguments, parses the statement, then loads the
 * user's names and matches the statement lines against the register with Apparie. A real import
 * takes the user first, opens the account into the global registre, replaces its contents with the
 * matched result and saves it, then stores the OFX identifiers and CSV settings. A trial works on
 * a separate read and skips all of those writes. Both end with the same report of counts and of
 * balances before and after.
 */
#include "comptes/sorties/commande_import.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <variant>

#include "comptes/donnees/arrondi.h"
#include "comptes/donnees/echec.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/report.h"
#include "comptes/donnees/trois_soldes.h"
#include "comptes/donnees/verrou_usager.h"
#include "comptes/entrees/appariement.h"
#include "comptes/entrees/lecture_csv.h"
#include "comptes/entrees/lecture_ofx.h"
#include "comptes/entrees/lecture_qif.h"
#include "comptes/entrees/memoire_import.h"
#include "comptes/sorties/commande_export.h"
#include "comptes/sorties/export.h"
#include "comptes/sorties/lecture_comptes.h"
#include "comptes/sorties/textes_sortie.h"
#include "pc/cp437.h"
#include "pc/programme/programme.h"
#include "pc/temps/horloge.h"

namespace comptes {
namespace {

using ecran::TEXTE;

constexpr const char* USAGE =
    "usage : comptes --importe ofx|qif|csv USAGER COMPTE FICHIER [--essai] [--solde MONTANT] "
    "[--compte-qif NOM] [--colonnes date,libelle,debit,credit] [--separateur ';'] [--encodage cp1252|utf8|latin9] "
    "[--saute N]";

// Messages are put together in UTF-8, like the arguments they quote, and converted to code page
// 437 once, here.
[[noreturn]] void Arret(int statut, const std::string& raison_utf8) {
    pc::Termine_sur_erreur(statut, pc::Cp437("comptes : " + raison_utf8));
}
[[noreturn]] void Usage(const std::string& raison) { Arret(STATUT_USAGE, raison + " ; " + USAGE); }

struct DEMANDE {
    std::string format, usager, fichier, compte_qif;
    int compte = 0;
    bool essai = false;
    // Held in centimes. An empty value means that no balance was given, which differs from a
    // balance of 0.
    std::optional<std::int64_t> solde;
    REGLAGES_CSV reglages;
    // Set by any of the CSV options; Lit_releve then leaves the saved settings aside.
    bool reglages_donnes = false;
};

// Moves the caller's k onto the value, so the argument loop steps past it. The value is taken as
// it stands, even if it begins with a dash, which lets --solde receive a negative amount.
std::string Valeur(const std::vector<std::string>& a, std::size_t& k) {
    if (k + 1 >= a.size()) Usage(a[k] + " attend une valeur");
    return a[++k];
}

DEMANDE Lit_demande(const std::vector<std::string>& a) {
    DEMANDE d;
    std::vector<std::string> mots;
    for (std::size_t k = 1; k < a.size(); ++k) {
        const std::string& m = a[k];
        if (m == "--essai") d.essai = true;
        else if (m == "--solde") {
            const std::string v = Valeur(a, k);
            d.solde = Lit_centimes(v);
            if (!d.solde) Usage("solde illisible « " + v + " »");
        } else if (m == "--compte-qif") d.compte_qif = Valeur(a, k);
        else if (m == "--colonnes") {
            const std::string v = Valeur(a, k);
            const auto c = Lit_colonnes(v);
            if (!c) Usage("colonnes impossibles « " + v + " » (date, libelle, debit, credit, montant, solde, numero, type, notes, categorie ou -, dont la date et un montant)");
            d.reglages.colonnes = *c;
            d.reglages_donnes = true;
        } else if (m == "--separateur") {
            const std::string v = Valeur(a, k);
            // The size counts bytes, so a separator that needs several bytes in UTF-8 is refused.
            // The word tab spares the user from typing the character itself in a shell.
            if (v != "tab" && v.size() != 1) Usage("séparateur d'un seul caractère (ou tab)");
            d.reglages.separateur = v == "tab" ? '\t' : v[0];
            d.reglages_donnes = true;
        } else if (m == "--encodage") {
            const std::string v = Valeur(a, k);
            const auto e = Encodage_nomme(v);
            if (!e) Usage("encodage inconnu « " + v + " » (utf8, cp1252, latin9)");
            d.reglages.encodage = *e;
            d.reglages_donnes = true;
        } else if (m == "--saute") {
            const std::string v = Valeur(a, k);
            // Three digits at most keep the value within 0 to 999, so std::stoi can neither fail
            // nor overflow.
            if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos) Usage("--saute attend un nombre de lignes");
            d.reglages.saute = std::stoi(v);
            d.reglages_donnes = true;
        } else if (m.rfind("--", 0) == 0) Usage("option inconnue « " + m + " »");
        else mots.push_back(m);
    }
    if (mots.size() != 4) Usage("--importe attend un format, un usager, un numéro de compte et un fichier");
    d.format = mots[0];
    if (d.format != "ofx" && d.format != "qif" && d.format != "csv") Usage("format inconnu « " + d.format + " » (ofx, qif ou csv)");
    d.usager = mots[1];
    // The converted name serves only for this check. The request keeps the UTF-8 form, used for
    // messages and for finding the settings and identifier files.
    const TEXTE usager = pc::Utf8_vers_cp437(d.usager);
    if (usager.empty() || usager.size() > CAPACITE_NOM || !Usager_acceptable(usager))
        Usage("nom d'usager impossible « " + d.usager + " » (8 caractères au plus, sans / ni \\)");
    // The tests for length and digits come before std::stoi, which would throw on an empty or
    // non-numeric word. "00" passes them and is refused as less than 1.
    if (mots[2].empty() || mots[2].size() > 2 || mots[2].find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(mots[2]) < 1 || std::stoi(mots[2]) > MAX_COMPTES)
        Usage("numéro de compte impossible « " + mots[2] + " » (1 à 10)");
    d.compte = std::stoi(mots[2]);
    d.fichier = mots[3];
    return d;
}

std::string Octets_du_fichier(const std::string& chemin) {
    // Binary mode keeps the bytes as they are in the file, line endings included, because decoding
    // is done later with the chosen encoding.
    std::ifstream lu(chemin, std::ios::binary);
    // The directory test is needed because on some systems opening a directory as a stream
    // succeeds.
    if (!lu || std::filesystem::is_directory(chemin)) Arret(STATUT_RELEVE_INTROUVABLE, "relevé introuvable ou illisible : " + chemin);
    std::ostringstream o;
    o << lu.rdbuf();
    return o.str();
}

RELEVE Lit_releve(DEMANDE& d, int annee) {
    std::variant<RELEVE, ERREUR_RELEVE> lu;
    if (d.format == "ofx") {
        // Lit_ofx is given the path, not the bytes, so it does not go through Octets_du_fichier
        // and a missing file must be caught here.
        if (!std::filesystem::is_regular_file(d.fichier)) Arret(STATUT_RELEVE_INTROUVABLE, "relevé introuvable : " + d.fichier);
        lu = Lit_ofx(d.fichier);
    } else if (d.format == "qif") {
        lu = Lit_qif(Vers_utf8(Octets_du_fichier(d.fichier), d.reglages.encodage), d.compte_qif, annee);
    } else {
        // Saved settings apply only if the command line gave none, and the two are not merged:
        // with --saute 1 alone, the columns, separator and encoding come from the defaults, not
        // from the saved file.
        if (!d.reglages_donnes)
            if (auto r = Lit_reglages(Fichier_reglages(d.usager, d.compte))) d.reglages = *r;
        lu = Lit_csv(Octets_du_fichier(d.fichier), d.reglages, annee);
    }
    // A line of 0 means that the error belongs to no particular line, so the message then names
    // just the file.
    if (auto* e = std::get_if<ERREUR_RELEVE>(&lu))
        Arret(STATUT_RELEVE_ILLISIBLE, d.fichier + (e->ligne ? ", ligne " + std::to_string(e->ligne) : std::string()) +
                                           " : " + e->raison + " ; rien n'est importé");
    RELEVE r = std::get<RELEVE>(std::move(lu));
    // A balance typed on the command line replaces the one found in the statement.
    if (d.solde) r.solde = d.solde;
    return r;
}

// Le compte lu sans rien écrire (pas d'archive d'année) ; un compte listé sans fichier est vide.
std::vector<OPERATION> Lit_seulement(const DEMANDE& d) {
    std::vector<OPERATION> ops;
    const TEXTE nom = Nom_fichier_compte(static_cast<std::uint8_t>(d.compte));
    const int code = Essaie_lit_operations(nom, ops);
    if (code != pc::DOS_OK && code != pc::DOS_FICHIER_INTROUVABLE) Echec(code, nom);
    return ops;
}

// Le registre tel que le programme l'ouvre (l'archive d'année au-delà de 500 comprise).
std::vector<OPERATION> Ouvre(const DEMANDE& d) {
    const auto n = static_cast<std::uint8_t>(d.compte);
    Charge_compte(n);
    // The check comes before anything is matched, since a register that cannot be saved would make
    // the import pointless.
    if (etat_fichier.lecture_seule)
        Arret(STATUT_LECTURE_SEULE, "le compte " + pc::Cp437_vers_utf8(Nom_fichier_compte(n)) +
                                        " ne peut pas être écrit ; rien n'est importé");
    // Returns a copy of the used slots. Commande_import later overwrites registre, yet still needs
    // these operations for the balances before the import.
    return {registre.operations.begin(), registre.operations.begin() + registre.nombre};
}

void Refuse_si_plein(const std::vector<OPERATION>& operations, const APPARIEMENT& a) {
    // A register filled exactly to the limit is accepted: with 600 places, 595 operations and 5
    // additions pass, while 6 additions are refused.
    if (a.operations.size() > static_cast<std::size_t>(MAX_OPERATIONS))
        Arret(STATUT_REGISTRE_PLEIN, "registre plein : " + std::to_string(operations.size()) + " opérations et " +
                                         std::to_string(a.ajoutees) + " à ajouter dépassent 600 ; rien n'est importé");
}

TEXTE Ligne_releve(char signe, const LIGNE_BANQUE& l) {
    const OPERATION op = Vers_operation(l, ' ');
    return TEXTE("  ") + signe + " " + op.date.Texte() + " " + Texte_montant(op.Montant()) + "  " +
           A_gauche(op.type.Texte(), 2) + " " + op.tiers.Texte() + "\n";
}

TEXTE Rapport(const DEMANDE& d, const RELEVE& r, const APPARIEMENT& a, const SOLDES& avant, const SOLDES& apres) {
    const auto Nombre = [](int n) { return A_droite(std::to_string(n), 5); };
    // Refused lines count as read, so the total covers the whole statement and not just what could
    // be used.
    const std::size_t lues = r.lignes.size() + r.refusees.size();
    // The pieces from the request are UTF-8 and go through Cp437, while the account name from
    // liste is already in code page 437 and is joined as it is. Converting it again would spoil
    // its accents.
    TEXTE o = pc::Cp437((d.essai ? "Essai, rien n'est écrit. " : "") + std::string("Relevé ") + d.fichier + " (" +
                        d.format + ") : " + std::to_string(lues) +
                        (lues > 1 ? " lignes" : " ligne") + ", compte " + std::to_string(d.compte) + " (") +
              liste.noms[static_cast<std::size_t>(d.compte - 1)] + pc::Cp437(") de ") + pc::Cp437(d.usager) + "\n";
    o += pc::Cp437("  ajoutées, cochées X     ") + Nombre(a.ajoutees) + "\n";
    o += pc::Cp437("  retrouvées, cochées X   ") + Nombre(a.cochees) + "\n";
    o += pc::Cp437("  déjà au registre        ") + Nombre(a.deja_la) + "\n";
    o += pc::Cp437("  refusées                ") + Nombre(static_cast<int>(r.refusees.size())) + "\n";
    for (const LIGNE_REFUSEE& l : r.refusees)
        o += pc::Cp437("    ligne " + std::to_string(l.ligne) + " : " + l.raison + "\n");
    // A trial also shows the lines behind three of the counts: + for added, X for found and
    // ticked, = for already there.
    if (d.essai) {
        for (const LIGNE_BANQUE* l : a.ajouts) o += Ligne_releve('+', *l);
        for (const LIGNE_BANQUE* l : a.retrouvees) o += Ligne_releve('X', *l);
        for (const LIGNE_BANQUE* l : a.doublons) o += Ligne_releve('=', *l);
    }
    o += pc::Cp437("                     avant      après\n");
    o += pc::Cp437("  Solde Net      ") + Texte_montant(avant.net) + "  " + Texte_montant(apres.net) + "\n";
    o += pc::Cp437("  Solde Banque   ") + Texte_montant(avant.banque) + "  " + Texte_montant(apres.banque) + "\n";
    o += pc::Cp437("  + pointées X   ") + Texte_montant(avant.pointe) + "  " + Texte_montant(apres.pointe) + "\n";
    if (r.solde) {
        const double releve = static_cast<double>(*r.solde) / 100.0;
        // Both sides are compared as whole centimes, so the inexactness of doubles cannot show up
        // as a false gap. A statement of 1234.56 against 1234.50 gives 123456 - 123450, a gap of 6
        // centimes.
        const std::int64_t ecart = *r.solde - Arrondi_entier(apres.pointe * 100.0);
        o += pc::Cp437("Solde du relevé ") + exporte::Montant_point(releve) +
             (ecart == 0 ? pc::Cp437(" : égal à Solde Banque + pointées.\n")
                         : pc::Cp437(" : Écart : ") + exporte::Montant_point(static_cast<double>(ecart) / 100.0) + "\n");
    }
    return o;
}

}  // namespace

bool Est_commande_import(const std::string& premier) { return premier == "--importe"; }

int Commande_import(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !Est_commande_import(arguments[0])) Usage("option inconnue");
    DEMANDE d = Lit_demande(arguments);
    const int annee = pc::Date_dos().an;
    // The statement is parsed before the user is taken or the account opened, so an unreadable one
    // stops the import with nothing changed.
    const RELEVE releve = Lit_releve(d, annee);
    Reinitialise_donnees();
    liste.usager = pc::Utf8_vers_cp437(d.usager);
    Lit_noms();
    if (d.compte > liste.nb_comptes)
        Usage("l'usager " + d.usager + " n'a que " + std::to_string(liste.nb_comptes) + " compte(s), pas de compte " +
              std::to_string(d.compte));
    long detenteur = 0;
    // A trial does not take the user, as it writes nothing. A real import does so before reading
    // the identifiers and the register, on which its later writes are based.
    if (!d.essai && !Prend_usager(liste.usager, detenteur))
        pc::Termine_sur_erreur(STATUT_USAGER_TENU, pc::Cp437("comptes : ") + Texte_usager_tenu(liste.usager, detenteur) +
                                                       pc::Cp437(" ; rien n'est importé"));
    std::set<std::string> fitid = Lit_fitid(Fichier_fitid(d.usager, d.compte));
    // Tant qu'aucune archive n'est due à l'ouverture (500 opérations au plus), la lecture
    // seule donne le même registre : un débordement est refusé avant toute écriture.
    const std::vector<OPERATION> lues = Lit_seulement(d);
    // Above the threshold, opening the account may archive operations and make room, so a real
    // import leaves the decision to the check after Ouvre. A trial opens nothing and is judged on
    // what was read, whatever its size.
    if (lues.size() <= static_cast<std::size_t>(SEUIL_ARCHIVE) || d.essai)
        Refuse_si_plein(lues, Apparie(lues, releve.lignes, fitid, annee));
    const std::vector<OPERATION> operations = d.essai ? lues : Ouvre(d);
    // Matched afresh, because Ouvre may have returned fewer operations than the first read did.
    const APPARIEMENT a = Apparie(operations, releve.lignes, fitid, annee);
    Refuse_si_plein(operations, a);
    std::string avertissement;
    if (!d.essai) {
        // The check just above keeps this copy within MAX_OPERATIONS.
        std::copy(a.operations.begin(), a.operations.end(), registre.operations.begin());
        // Clears the slots after the last operation so that nothing old stays behind it.
        // Vide_operation counts from 1: after 3 operations, i starts at 3 and number 4 is the
        // first to be cleared.
        for (std::size_t i = a.operations.size(); i < static_cast<std::size_t>(MAX_OPERATIONS); ++i)
            Vide_operation(static_cast<int>(i + 1));
        registre.nombre = static_cast<std::int16_t>(a.operations.size());
        Sauve_compte();
        // Identifiers join the set only after the save; stored earlier, they could name lines that
        // the register does not hold. Lines without an identifier are passed over.
        for (const LIGNE_BANQUE& l : releve.lignes)
            if (!l.fitid.empty()) fitid.insert(l.fitid);
        // Le compte est sauvé : ce qui suit n'aide que le prochain import, on le dit s'il manque.
        const auto f = Fichier_fitid(d.usager, d.compte), r = Fichier_reglages(d.usager, d.compte);
        if (!fitid.empty() && !Ajoute_fitid(f, fitid)) avertissement += "Identifiants OFX non retenus : " + f.string() + "\n";
        if (d.format == "csv" &&
            !Ecrit_reglages(r, d.reglages, "CSV de la banque du compte " + std::to_string(d.compte) + " de " + d.usager))
            avertissement += "Colonnes non retenues : " + r.string() + "\n";
    }
    // For a trial, the balances after are those of the matched result, though registre was not
    // touched.
    pc::Ecrit_sortie_standard(Rapport(d, releve, a, Soldes_de(operations), Soldes_de(a.operations)) +
                              pc::Cp437(avertissement));
    const std::string raison = pc::Vide_sortie_standard();
    // In a real import the account is already saved at this point, so this status speaks of the
    // report alone and does not mean that the import was undone.
    if (!raison.empty()) Arret(STATUT_SORTIE_INCOMPLETE, "rapport incomplet, " + raison);
    return 0;
}

}  // namespace comptes
