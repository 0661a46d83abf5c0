// Fichiers de noms et de comptes lus, archivés, sauvés puis relus : chaque issue est
// comparée à ce qu'un modèle tiré des règles des fichiers attend, octet pour octet.
//
// Entrée : un octet pour le numéro du compte, un octet de longueur puis le fichier de
// noms, puis le fichier de compte en séries (un octet de répétitions, 75 octets
// d'enregistrement) et une fin brute de moins de 76 octets.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "comptes/donnees/donnees.h"
#include "outils_fuzz.h"
#include "pc/backends/simule/simule.h"

namespace {

// Six bytes of amount, then seven text fields of one length byte plus capacity: 6 + 9 + 8 + 3 + 11
// + 21 + 14 + 3 = 75.
constexpr std::size_t TAILLE = 75;
constexpr std::size_t NOM = 9;
constexpr std::size_t MAX_ENREGISTREMENTS = 700;  // assez pour dépasser 600

// Les champs de texte d'un enregistrement : position de l'octet de longueur, capacité.
constexpr std::pair<std::size_t, std::uint8_t> CHAMPS[] = {{6, 8},   {15, 7}, {23, 2}, {26, 10},
                                                           {37, 20}, {58, 13}, {72, 2}};

// Caps the length bytes and leaves the text bytes alone: a date length of 200 becomes 8. The
// registry, archive and saved file are compared with these capped records, not with the raw input.
std::string Borne(std::string e) {
    for (auto [position, capacite] : CHAMPS)
        if (static_cast<std::uint8_t>(e[position]) > capacite) e[position] = static_cast<char>(capacite);
    return e;
}

// An unused slot is zero except for its last field, which holds two blanks with length 2.
std::string Vide() {
    std::string e(TAILLE, '\0');
    e[72] = 2, e[73] = ' ', e[74] = ' ';
    return e;
}

// Les caractères 7 et 8 de la date, tels qu'écrits (moins s'ils manquent).
std::string Annee(const std::string& e) {
    // The length is capped here too, so uncapped records are accepted. "12/05/93" gives "93", a
    // seven-character date gives one character, and six or fewer give an empty year.
    std::string date = e.substr(7, std::min<std::size_t>(static_cast<std::uint8_t>(e[6]), 8));
    return date.size() > 6 ? date.substr(6, 2) : std::string();
}

bool Deux_chiffres(const std::string& a) {
    return a.size() == 2 && std::isdigit(static_cast<unsigned char>(a[0])) &&
           std::isdigit(static_cast<unsigned char>(a[1]));
}

// When statut is not 0 the records stay empty, but the archive fields may still be filled.
struct ATTENTE {
    int statut = 0;
    std::vector<std::string> enregistrements;  // le registre, cases 1 à nombre
    std::string nom_archive, archive;          // vides sans archive
};

// Ce que doit donner l'ouverture d'un fichier de compte de ces octets.
ATTENTE Attente_compte(const std::string& fichier, std::uint8_t n) {
    ATTENTE a;
    // Rounded up, so a partial last record counts: 500 records and one more byte make 501 and
    // enter the cut rules below.
    const std::size_t total = (fichier.size() + TAILLE - 1) / TAILLE;
    const bool incomplet = fichier.size() % TAILLE != 0;
    std::vector<std::string> e;  // e[k] : l'enregistrement k + 1, borné
    // A partial last record is counted in total but never stored in e. With 501 counted, e still
    // holds at least 500, enough for the search below.
    for (std::size_t k = 0; k + 1 < total || (k < total && !incomplet); ++k) e.push_back(Borne(fichier.substr(k * TAILLE, TAILLE)));
    if (total <= 500) {
        a.statut = incomplet ? 100 : 0;
        if (!a.statut) a.enregistrements = e;
        return a;
    }
    // Coupure : la dernière case de la série de l'année de la case 2, trouvée avant 501.
    std::size_t coupure = 0;
    // k is a slot number, so slot k is e[k - 1]. If slots 2 to 120 say 92 and slot 121 says 93,
    // coupure is 120. With no change up to slot 500 it stays 0 and nothing is archived.
    for (std::size_t k = 3; k <= 500 && !coupure; ++k)
        if (Annee(e[k - 1]) != Annee(e[1])) coupure = k - 1;
    const bool archive = coupure > 0 && Deux_chiffres(Annee(e[coupure - 1]));
    if (!archive) {
        // A full registry takes precedence over an incomplete end.
        a.statut = total > 600 ? comptes::CODE_REGISTRE_PLEIN : incomplet ? 100 : 0;
        if (!a.statut) a.enregistrements = e;
        return a;
    }
    // The carried-forward record replaces coupure records, so total - coupure + 1 remain. From 700
    // records, a cut at 100 leaves 601 and is refused, while a cut at 101 leaves 600 and passes. A
    // refusal comes before any archive is expected.
    if (total - (coupure - 1) > 600) {
        a.statut = comptes::CODE_REGISTRE_PLEIN;
        return a;
    }
    a.nom_archive = Annee(e[coupure - 1]) + ".$" + std::to_string(n);
    for (std::size_t k = 0; k < coupure; ++k) a.archive += e[k];
    // Le report reçoit les montants de l'année, dans l'ordre, et la date de la coupure.
    auto montant = [&](std::size_t k) {
        comptes::REEL6 r;
        std::memcpy(&r, e[k].data(), sizeof r);
        return comptes::Decode_reel6(r);
    };
    // The sum stays in double and is encoded once at the end. Floating-point addition depends on
    // order, and the encoded bytes must match exactly.
    double report = montant(0);
    for (std::size_t k = 1; k < coupure; ++k) report += montant(k);
    std::string premier = e[0];
    comptes::REEL6 r = comptes::Code_reel6(report);
    premier.replace(0, sizeof r, reinterpret_cast<const char*>(&r), sizeof r);
    // Nine bytes cover the date's length byte and its eight characters; the other fields of slot 1
    // are kept.
    premier.replace(6, 9, e[coupure - 1], 6, 9);
    a.statut = incomplet ? 100 : 0;
    // The archive is already set at this point, so it is expected on disk even when the load ends
    // with 100.
    if (a.statut) return a;
    a.enregistrements.push_back(premier);
    a.enregistrements.insert(a.enregistrements.end(), e.begin() + static_cast<long>(coupure), e.end());
    return a;
}

struct NOMS {
    int statut = 0;
    std::vector<std::string> noms;
};

NOMS Attente_noms(const std::string& fichier) {
    NOMS a;
    const std::size_t complets = fichier.size() / NOM;
    // Leftover bytes count as an error only below ten whole names: 85 bytes give 100, while 95
    // bytes give ten names and the tail is ignored.
    if (complets < 10 && fichier.size() % NOM) {
        a.statut = 100;
        return a;
    }
    for (std::size_t k = 0; k < std::min<std::size_t>(complets, 10); ++k) {
        std::uint8_t longueur = std::min<std::uint8_t>(static_cast<std::uint8_t>(fichier[k * NOM]), 8);
        a.noms.push_back(fichier.substr(k * NOM + 1, longueur));
    }
    return a;
}

std::string Octets_registre() {
    std::string o;
    for (int i = 1; i <= comptes::registre.nombre; ++i)
        o.append(reinterpret_cast<const char*>(&comptes::Operation(i)), TAILLE);
    return o;
}

void Verifie_registre(const ATTENTE& a, const char* quand) {
    using comptes::registre;
    ATTENDU(registre.nombre == static_cast<int>(a.enregistrements.size()), "%s : nombre %d, attendu %zu", quand,
            registre.nombre, a.enregistrements.size());
    // The loop goes past nombre so that data left in unused slots is noticed.
    for (int i = 1; i <= comptes::MAX_OPERATIONS; ++i) {
        std::string vu(reinterpret_cast<const char*>(&comptes::Operation(i)), TAILLE);
        const std::string& attendu = i <= registre.nombre ? a.enregistrements[static_cast<std::size_t>(i - 1)] : Vide();
        ATTENDU(vu == attendu, "%s : case %d", quand, i);
    }
}

void Verifie_archive(const ATTENTE& a) {
    // Without an archive, a file that does not start with "abc." is a failure. This relies on the
    // directory being emptied for each input.
    if (a.nom_archive.empty()) {
        for (const auto& f : std::filesystem::directory_iterator("."))
            ATTENDU(f.path().filename().string().rfind("abc.", 0) == 0, "fichier inattendu %s",
                    f.path().filename().c_str());
        return;
    }
    ATTENDU(fuzz::Contenu(a.nom_archive) == a.archive, "archive %s", a.nom_archive.c_str());
}

// Runs one step inside the simulated machine and returns its exit status. The small wrappers below
// give the steps one signature, some ignoring n.
int Deroule(pc::simule::SIMULE& s, void (*etape)(std::uint8_t), std::uint8_t n) {
    return pc::simule::Execute(s, [&] { etape(n); });
}

void Lit_noms(std::uint8_t) { comptes::Lit_noms(); }
void Ecrit_noms(std::uint8_t) { comptes::Ecrit_noms(); }
void Charge(std::uint8_t n) { comptes::Charge_compte(n); }
void Sauve(std::uint8_t) { comptes::Sauve_compte(); }

// Sauver puis relire donne le même registre (et les mêmes noms).
void Sauve_et_relit(pc::simule::SIMULE& s, const std::string& original, const ATTENTE& a, std::uint8_t n,
                    const std::string& nom) {
    const std::vector<std::string> avant = a.enregistrements;
    ATTENDU(Deroule(s, Sauve, n) == 0, "sauvegarde");
    // The backup holds the bytes from before the load, with uncapped lengths and archived records
    // still in place.
    ATTENDU(fuzz::Contenu(nom + "s") == original, "copie de secours");
    std::string ecrit;
    for (const auto& e : avant) ecrit += e;
    ATTENDU(fuzz::Contenu(nom) == ecrit, "fichier sauvé");
    // Clearing memory first proves that the second load comes from the file. The user name has to
    // be set again afterwards.
    comptes::Reinitialise_donnees();
    comptes::liste.usager = "abc";
    // The model runs again because a saved registry may still exceed 500 records, so reloading can
    // cut it a second time. With 500 or fewer it must come back unchanged.
    ATTENTE relu = Attente_compte(ecrit, n);
    ATTENDU(Deroule(s, Charge, n) == relu.statut, "relecture");
    if (relu.statut == 0) Verifie_registre(relu, "relecture");
    if (avant.size() <= 500) ATTENDU(relu.enregistrements == avant, "relecture : un autre registre");
}

void Essaie_noms(pc::simule::SIMULE& s, const std::string& fichier) {
    fuzz::Ecrit("abc.bib", fichier);
    const NOMS a = Attente_noms(fichier);
    ATTENDU(Deroule(s, Lit_noms, 1) == a.statut, "lecture des noms");
    ATTENDU(fuzz::Contenu("abc.bib") == fichier, "noms modifiés par la lecture");
    if (a.statut) return;
    ATTENDU(comptes::liste.nb_comptes == static_cast<int>(a.noms.size()), "nombre de noms");
    for (std::size_t k = 0; k < a.noms.size(); ++k) ATTENDU(comptes::liste.noms[k] == a.noms[k], "nom %zu", k + 1);
    ATTENDU(Deroule(s, Ecrit_noms, 1) == 0, "écriture des noms");
    std::string attendu;
    for (const auto& nom : a.noms) {
        // Rewritten names are padded with zeros, so bytes after a short name, and anything past
        // the tenth name, may differ from the input.
        std::string e(NOM, '\0');
        e[0] = static_cast<char>(nom.size());
        e.replace(1, nom.size(), nom);
        attendu += e;
    }
    ATTENDU(fuzz::Contenu("abc.bib") == attendu, "noms récrits");
    ATTENDU(Deroule(s, Lit_noms, 1) == 0, "relecture des noms");
    for (std::size_t k = 0; k < a.noms.size(); ++k) ATTENDU(comptes::liste.noms[k] == a.noms[k], "nom relu %zu", k + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Chemins_absolus(argc, argv);
    return 0;
}

// Builds a names file and an account file from the input, runs the names through a read, write and
// reread, then loads the account and compares the result with the model. Saving and reloading
// follow only a successful load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    fuzz::LECTEUR l(donnees, taille);
    const auto n = static_cast<std::uint8_t>(l.Octet() % 10 + 1);
    const std::string noms = l.Octets(l.Octet());
    std::string compte;
    while (l.Restant() >= 1 + TAILLE) {
        // One byte repeats a record 1 to 256 times, so three groups are enough to pass 600
        // records.
        std::size_t repetitions = l.Octet() + 1u;
        std::string e = l.Octets(TAILLE);
        for (std::size_t k = 0; k < repetitions && compte.size() < MAX_ENREGISTREMENTS * TAILLE; ++k) compte += e;
    }
    // The tail may be exactly 75 bytes, which adds one whole record rather than a partial one.
    compte += l.Reste();

    fuzz::Dossier_de_travail_vide();
    pc::simule::SIMULE s;
    comptes::Reinitialise_donnees();
    comptes::liste.usager = "abc";
    Essaie_noms(s, noms);

    const std::string nom = "abc.$" + std::to_string(n);
    fuzz::Ecrit(nom, compte);
    const ATTENTE a = Attente_compte(compte, n);
    const int statut = Deroule(s, Charge, n);
    ATTENDU(statut == a.statut, "ouverture : statut %d, attendu %d", statut, a.statut);
    // Loading must leave the account file alone even when it archives; the shortened registry
    // reaches the disk on saving.
    ATTENDU(fuzz::Contenu(nom) == compte, "compte modifié par l'ouverture");
    Verifie_archive(a);
    if (statut == 0) {
        Verifie_registre(a, "ouverture");
        Sauve_et_relit(s, compte, a, n, nom);
    }
    return 0;
}
