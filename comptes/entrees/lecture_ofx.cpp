/*
 * Reads an OFX statement by handing the file path to libofx, which calls back into this code as it
 * parses. Lit_ofx gets the library from Libofx, registers Operation_lue and Releve_lu, and lends
 * both the same LECTURE through their void* argument. The first adds bank lines to it, the second
 * notes that a statement was seen and keeps its balance. The library is opened at run time, so a
 * machine without it gets an ERREUR_RELEVE with the reason rather than a program that will not
 * start.
 */
#include "comptes/entrees/lecture_ofx.h"

#include <libofx/libofx.h>

#include <cmath>
#include <ctime>
#include <iterator>
#include <string>

#include "comptes/donnees/arrondi.h"
#include "comptes/entrees/textes_banque.h"
#include "pc/programme/bibliotheques.h"

namespace comptes {
namespace {

// releve_vu tells a statement with no operations, which is accepted, from a file holding no
// statement.
struct LECTURE {
    RELEVE releve;
    bool releve_vu = false;
};

// La date du jour de l'opération : libofx la donne en secondes, l'heure mise à midi
// UTC quand le fichier n'en dit rien, le jour se lit donc en UTC.
DATE_COMPLETE Jour(std::time_t t) {
    const std::tm* tm = std::gmtime(&t);
    if (!tm) return {};
    return {tm->tm_year + 1900, tm->tm_mon + 1, tm->tm_mday};
}

// An empty answer leaves l.type empty, so Separe_libelle may still find a type in the first word
// of the label.
const char* Type(TransactionType t) {
    switch (t) {
        case OFX_POS: return "CB";
        case OFX_XFER: return "VI";
        case OFX_DIRECTDEBIT:
        case OFX_REPEATPMT: return "PR";
        case OFX_CHECK: return "CH";
        case OFX_ATM:
        case OFX_CASH: return "RE";
        default: return "";
    }
}

int Operation_lue(const struct OfxTransactionData d, void* donnees) {
    auto& lecture = *static_cast<LECTURE*>(donnees);
    if (!d.amount_valid || !d.date_posted_valid) return 0;
    LIGNE_BANQUE l;
    l.date = Jour(d.date_posted);
    // A double times 100 can land a hair off the whole number: 1.15 * 100 gives
    // 114.99999999999999, and plain truncation would lose a centime.
    l.centimes = Arrondi_entier(d.amount * 100.0);
    if (d.fi_id_valid) l.fitid = d.fi_id;
    if (d.check_number_valid) l.numero = d.check_number;
    // Number and type are set before the label is split: Separe_libelle keeps a type already
    // present and removes a known number from the head of tiers.
    if (d.transactiontype_valid) l.type = Type(d.transactiontype);
    if (d.name_valid) Separe_libelle(l, d.name);
    if (d.memo_valid) {
        // tiers can be empty even after a name was read, as with « CHEQUE 1234567 », where type
        // and number use up the whole label; the memo then supplies the payee.
        if (l.tiers.empty()) Separe_libelle(l, d.memo);
        else l.notes = d.memo;
    }
    // The rank in the statement, from 1, stands where the other formats give a line of the file.
    l.ligne = static_cast<int>(lecture.releve.lignes.size() + 1);
    lecture.releve.lignes.push_back(l);
    return 0;
}

int Releve_lu(const struct OfxStatementData d, void* donnees) {
    auto& lecture = *static_cast<LECTURE*>(donnees);
    lecture.releve_vu = true;
    if (d.ledger_balance_valid) lecture.releve.solde = Arrondi_entier(d.ledger_balance * 100.0);
    return 0;
}

// libofx (et OpenSP, et la libstdc++ partagée qu'elle tire) ouverte au premier relevé
// OFX seulement : le registre n'en a pas besoin, il reste léger. De l'en-tête ne servent
// que les types.
struct LIBOFX {
    // Lit_ofx takes an empty raison as leave to call through the pointers below.
    std::string raison;
    decltype(&::libofx_get_new_context) nouveau = nullptr;
    decltype(&::ofx_set_transaction_cb) sur_operation = nullptr;
    decltype(&::ofx_set_statement_cb) sur_releve = nullptr;
    decltype(&::libofx_proc_file) lit = nullptr;
    decltype(&::libofx_free_context) libere = nullptr;
    // Must have as many entries as the list bavards in Libofx, whose loop fills it by index.
    int* messages[11] = {};
};

const LIBOFX& Libofx() {
    // Runs at the first call, and its result, failure included, is kept for the life of the
    // process: a library that failed to open is not tried again.
    static const LIBOFX l = [] {
        LIBOFX c;
        void* b = pc::Ouvre_bibliotheque("libofx.so.7", c.raison);
        if (!b) return c;
        pc::Charge_symbole(b, "libofx.so.7", "libofx_get_new_context", c.nouveau, c.raison);
        pc::Charge_symbole(b, "libofx.so.7", "ofx_set_transaction_cb", c.sur_operation, c.raison);
        pc::Charge_symbole(b, "libofx.so.7", "ofx_set_statement_cb", c.sur_releve, c.raison);
        pc::Charge_symbole(b, "libofx.so.7", "libofx_proc_file", c.lit, c.raison);
        pc::Charge_symbole(b, "libofx.so.7", "libofx_free_context", c.libere, c.raison);
        const char* bavards[] = {"ofx_PARSER_msg", "ofx_DEBUG_msg",  "ofx_DEBUG1_msg", "ofx_DEBUG2_msg",
                                 "ofx_DEBUG3_msg", "ofx_DEBUG4_msg", "ofx_DEBUG5_msg", "ofx_STATUS_msg",
                                 "ofx_INFO_msg",   "ofx_WARNING_msg", "ofx_ERROR_msg"};
        for (std::size_t i = 0; i < std::size(bavards); ++i)
            pc::Charge_symbole(b, "libofx.so.7", bavards[i], c.messages[i], c.raison);
        return c;
    }();
    return l;
}

}  // namespace

std::variant<RELEVE, ERREUR_RELEVE> Lit_ofx(const std::string& chemin) {
    const LIBOFX& ofx = Libofx();
    if (!ofx.raison.empty())
        return ERREUR_RELEVE{0, "relevés OFX non lus (" + ofx.raison + ") : prenez le QIF ou le CSV de la banque"};
    // libofx parle sur la sortie d'erreur à chaque élément : rien ne doit s'y mêler au rapport.
    for (int* bavard : ofx.messages) *bavard = 0;
    LECTURE lecture;
    LibofxContextPtr contexte = ofx.nouveau();
    // Both callbacks must be registered before lit, which calls them while it parses; lecture
    // lives on this stack frame, long enough for that.
    ofx.sur_operation(contexte, Operation_lue, &lecture);
    ofx.sur_releve(contexte, Releve_lu, &lecture);
    const int code = ofx.lit(contexte, chemin.c_str(), AUTODETECT);
    ofx.libere(contexte);
    if (code != 0 || (!lecture.releve_vu && lecture.releve.lignes.empty()))
        return ERREUR_RELEVE{0, "pas un relevé OFX lisible (libofx n'y trouve aucun relevé)"};
    return lecture.releve;
}

}  // namespace comptes
