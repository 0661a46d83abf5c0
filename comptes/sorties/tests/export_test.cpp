// Liste et export des comptes en ligne de commande, sur de vrais fichiers dans un
// dossier temporaire ; les journaux sont relus par hledger et ledger eux-mêmes.
#include <gtest/gtest.h>

#include <sstream>

#include "comptes/sorties/commande_export.h"
#include "comptes/donnees/dates_completes.h"
#include "comptes/sorties/export.h"
#include "comptes/donnees/historique.h"
#include "comptes/tests/session.h"
#include "pc/programme/processus.h"

namespace {

using namespace essais;

struct LIGNE {
    const char *date, *type, *numero, *categorie, *tiers, *notes;
    double montant;
    char marque;
};

comptes::OPERATION Operation(const LIGNE& l) {
    comptes::OPERATION op = Op(l.date, l.montant, "", l.marque);
    op.type.Fixe(pc::Cp437(l.type));
    op.numero.Fixe(pc::Cp437(l.numero));
    op.categorie.Fixe(pc::Cp437(l.categorie));
    op.tiers.Fixe(pc::Cp437(l.tiers));
    op.notes.Fixe(pc::Cp437(l.notes));
    return op;
}

std::string Fichier_de(const std::vector<LIGNE>& lignes) {
    std::vector<comptes::OPERATION> ops;
    for (const LIGNE& l : lignes) ops.push_back(Operation(l));
    return Octets(ops);
}

// Compte 1 : soldes Carte -12.50, Net 1557.50, Banque 70.00 ; texte accentué,
// virgule et guillemet, les trois marques, un montant négatif.
const std::vector<LIGNE> COURANT = {
    {"01/01/05", "", "", "Report", "", "", 100.0, '@'},
    {"03/02/05", "CB", "123", "Alimentat.", "Café Müller", "déjeuner", -12.5, 'X'},
    {"04/02/05", "VT", "", "Salaire", "Employeur", "", 1500.0, ' '},
    {"05/02/05", "", "7", "", "Dupont, Jean \"fils\"", "", -30.0, '@'},
};
const std::vector<LIGNE> EPARGNE = {{"01/03/98", "", "", "Report", "", "", 250.0, ' '}};

class EXPORT : public ::testing::Test {
protected:
    void SetUp() override {
        Ecrit("ABC.BIB", Nom_enregistre("Courant") + Nom_enregistre(pc::Cp437("Épargne")));
        Ecrit("ABC.$1", Fichier_de(COURANT));
        Ecrit("abc.$2", Fichier_de(EPARGNE));
    }
    void Ecrit(const std::string& nom, const std::string& octets) { Ecrit_fichier(dossier.chemin / nom, octets); }

    // Statut ; la sortie standard en UTF-8 dans sortie, le rapport d'erreur dans erreur.
    int Lance(const std::vector<std::string>& arguments) {
        pc::simule::SIMULE simule;
        simule.Fixe_instant({2026, 12, 23, 3, 10LL * 3600 * 1000000});
        const int statut = pc::simule::Execute(simule, [&] { pc::Termine(comptes::Commande_export(arguments)); });
        sortie = pc::Cp437_vers_utf8_texte(simule.sortie_standard);
        erreur = pc::Cp437_vers_utf8(simule.rapport_de_fin);
        return statut;
    }

    DOSSIER_TEMPORAIRE dossier;
    std::string sortie, erreur;
};

std::vector<std::string> Lignes(const std::string& texte, const std::string& fin = "\n") {
    std::vector<std::string> lignes;
    std::size_t debut = 0, pos;
    while ((pos = texte.find(fin, debut)) != std::string::npos) {
        lignes.push_back(texte.substr(debut, pos - debut));
        debut = pos + fin.size();
    }
    EXPECT_EQ(debut, texte.size()) << "dernière ligne sans fin";
    return lignes;
}

// Lecture RFC 4180 d'une ligne : champs entre guillemets, guillemets doublés.
std::vector<std::string> Champs_csv(const std::string& ligne) {
    std::vector<std::string> champs(1);
    bool entre_guillemets = false;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (entre_guillemets && c == '"' && i + 1 < ligne.size() && ligne[i + 1] == '"') {
            champs.back() += '"';
            ++i;
        } else if (c == '"') {
            entre_guillemets = !entre_guillemets;
        } else if (c == ',' && !entre_guillemets) {
            champs.emplace_back();
        } else {
            champs.back() += c;
        }
    }
    return champs;
}

TEST(Dates, UneAnneeADeuxChiffresVaAuPlusDixAnsApresLAnneeDuJour) {
    struct CAS {
        const char* date;
        int annee_du_jour;
        const char* iso;
    } cas[] = {{"14/07/98", 2026, "1998-07-14"}, {"05/01/05", 2026, "2005-01-05"}, {"31/12/26", 2026, "2026-12-31"},
               {"29/02/00", 2026, "2000-02-29"}, {"14/07/98", 1998, "1998-07-14"},
               // un prélèvement de l'an prochain, tapé en décembre, n'a pas cent ans de trop
               {"05/01/27", 2026, "2027-01-05"}, {"31/12/36", 2026, "2036-12-31"}, {"01/01/37", 2026, "1937-01-01"},
               {"05/01/05", 1998, "2005-01-05"}, {"01/01/09", 1998, "1909-01-01"}, {"14/07/98", 2095, "2098-07-14"},
               {"14/07/05", 2095, "2105-07-14"}, {"14/07/06", 2095, "2006-07-14"}};
    for (const CAS& c : cas) {
        auto d = comptes::Date_complete(c.date, c.annee_du_jour);
        ASSERT_TRUE(d) << c.date;
        EXPECT_EQ(comptes::Date_iso(*d), c.iso) << c.date;
    }
    for (const char* mauvaise : {"29/02/01", "31/04/05", "00/01/05", "1/1/05", "", "ab/cd/ef", "14-07-98"})
        EXPECT_FALSE(comptes::Date_complete(mauvaise, 2026)) << mauvaise;
}

TEST_F(EXPORT, LeCsvSeRelitChampParChamp) {
    ASSERT_EQ(Lance({"--exporte", "csv", "abc", "1"}), 0) << erreur;
    const auto lignes = Lignes(sortie, "\r\n");
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], "compte,date,montant,type,numero,categorie,tiers,notes,etat");
    const std::vector<std::vector<std::string>> attendu = {
        {"Courant", "2005-01-01", "100.00", "", "", "Report", "", "", "rapprochee"},
        {"Courant", "2005-02-03", "-12.50", "CB", "123", "Alimentat.", "Café Müller", "déjeuner", "pointee"},
        {"Courant", "2005-02-04", "1500.00", "VT", "", "Salaire", "Employeur", "", "ouverte"},
        {"Courant", "2005-02-05", "-30.00", "", "7", "", "Dupont, Jean \"fils\"", "", "rapprochee"},
    };
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(Champs_csv(lignes[i + 1]), attendu[i]) << lignes[i + 1];
    EXPECT_EQ(lignes[4], "Courant,2005-02-05,-30.00,,7,,\"Dupont, Jean \"\"fils\"\"\",,rapprochee");
}

// Un fichier de compte vide (zéro octet) se lit sans opération, ni rien lire au-delà.
TEST_F(EXPORT, UnFichierDeCompteVideNAAucuneOperation) {
    Ecrit("abc.$2", "");
    ASSERT_EQ(Lance({"--exporte", "csv", "abc", "2"}), 0) << erreur;
    EXPECT_EQ(Lignes(sortie, "\r\n"), (std::vector<std::string>{"compte,date,montant,type,numero,categorie,tiers,notes,etat"}));
}

TEST_F(EXPORT, SansNumeroDeCompteTousLesComptesSuivent) {
    ASSERT_EQ(Lance({"--exporte", "csv", "ABC"}), 0) << erreur;
    const auto lignes = Lignes(sortie, "\r\n");
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[5], "Épargne,1998-03-01,250.00,,,Report,,,ouverte");
}

TEST_F(EXPORT, LeQifDonneChaqueChampASaLettre) {
    ASSERT_EQ(Lance({"--exporte", "qif", "abc", "1"}), 0) << erreur;
    EXPECT_EQ(sortie,
              "!Account\nNCourant\nTBank\n^\n!Type:Bank\n"
              // le report en solde d'ouverture, comme GnuCash et HomeBank l'attendent
              "D01/01/2005\nT100.00\nPOpening Balance\nL[Courant]\nCX\n^\n"
              "D03/02/2005\nT-12.50\nN123\nPCafé Müller\nMCB déjeuner\nLAlimentat.\nC*\n^\n"
              "D04/02/2005\nT1500.00\nPEmployeur\nMVT\nLSalaire\n^\n"
              "D05/02/2005\nT-30.00\nN7\nPDupont, Jean \"fils\"\nCX\n^\n");
}

// Des champs tapés en blancs seulement sont des champs vides : ni « N   » en QIF, ni un
// compte « Catégories:  » au journal.
TEST_F(EXPORT, UnChampDeBlancsSeulementEstVide) {
    Ecrit("ABC.BIB", Nom_enregistre("Courant"));
    Ecrit("ABC.$1", Fichier_de({{"01/01/05", "   ", "   ", "    ", "  ", " ", -7.25, ' '}}));
    ASSERT_EQ(Lance({"--exporte", "qif", "abc"}), 0) << erreur;
    EXPECT_EQ(sortie, "!Account\nNCourant\nTBank\n^\n!Type:Bank\nD01/01/2005\nT-7.25\n^\n");
    ASSERT_EQ(Lance({"--exporte", "ledger", "abc"}), 0) << erreur;
    EXPECT_NE(sortie.find("    Catégories:Sans catégorie"), std::string::npos) << sortie;
}

// hledger ne lit de l'UTF-8 que dans une langue en UTF-8 : chaque essai la lui donne, quelle
// que soit celle de qui le lance (ledger de même, pour les mêmes sorties).
std::vector<std::string> Client(const std::string& outil, const std::string& journal,
                                std::initializer_list<std::string> suite) {
    std::vector<std::string> arguments = {"env", "LC_ALL=C.UTF-8", outil, "-f", journal};
    arguments.insert(arguments.end(), suite);
    return arguments;
}

// Un solde d'Actif:Courant lu par un outil de comptabilité ; le premier nombre de sa sortie.
double Solde_lu(const std::string& outil, const std::string& journal, const std::vector<std::string>& filtre) {
    std::vector<std::string> arguments = Client(outil, journal, {"balance", "Actif:Courant"});
    if (outil == "hledger") arguments.insert(arguments.end(), {"--flat", "-N"});
    arguments.insert(arguments.end(), filtre.begin(), filtre.end());
    std::string sortie;
    EXPECT_EQ(pc::Lance_programme(arguments, sortie), 0) << outil << " : " << sortie;
    EXPECT_EQ(sortie.find("rror"), std::string::npos) << outil << " : " << sortie;
    std::istringstream lu(sortie);
    double solde = 1e99;
    lu >> solde;
    return solde;
}

TEST_F(EXPORT, LeJournalSeLitParHledgerEtLedgerAvecLesTroisSoldesDuRegistre) {
    ASSERT_EQ(Lance({"--exporte", "ledger", "abc"}), 0) << erreur;
    EXPECT_NE(sortie.find("2005-02-03 ! (123) Café Müller\n    ; CB déjeuner\n    Actif:Courant  -12.50\n"
                          "    Catégories:Alimentat.\n"),
              std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find("2005-01-01 *\n    Actif:Courant  100.00\n    Capitaux:Report\n"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("Catégories:Sans catégorie"), std::string::npos);
    const std::string journal = (dossier.chemin / "abc.journal").string();
    Ecrit_fichier(journal, sortie);
    struct CAS {
        std::vector<std::string> filtre;
        double solde;  // Net, Banque (rapprochées), Carte (pointées seules)
    } cas[] = {{{}, 1557.50}, {{"--cleared"}, 70.00}, {{"--pending"}, -12.50}};
    for (const std::string outil : {"hledger", "ledger"})
        for (const CAS& c : cas) EXPECT_DOUBLE_EQ(Solde_lu(outil, journal, c.filtre), c.solde) << outil;
}

// Les signes qui ont un sens dans un journal (":" ";" "|" parenthèses, crochets, deux
// blancs) ne cassent ni les noms de comptes ni les transactions.
TEST_F(EXPORT, LesSignesDuJournalNeCassentPasSesNoms) {
    Ecrit("ABC.BIB", Nom_enregistre("C:A(B)"));
    Ecrit("ABC.$1", Fichier_de({{"01/01/05", "", "(12)", "a:b;c  [d]", "x;y|z(1)", "n;o", -7.25, 'X'},
                                {"02/01/05", "", "", "(virtuel)", "", "", 3.0, '@'}}));
    ASSERT_EQ(Lance({"--exporte", "ledger", "abc"}), 0) << erreur;
    EXPECT_NE(sortie.find("2005-01-01 ! (12) x,y/z<1>\n    ; n;o\n    Actif:C-A<B>  -7.25\n"
                          "    Catégories:a-b-c <d>\n"),
              std::string::npos)
        << sortie;
    const std::string journal = (dossier.chemin / "abc.journal").string();
    Ecrit_fichier(journal, sortie);
    for (const std::string outil : {"hledger", "ledger"}) {
        std::vector<std::string> arguments = Client(outil, journal, {"balance"});
        if (outil == "hledger") arguments.push_back("--flat");
        std::string lu;
        EXPECT_EQ(pc::Lance_programme(arguments, lu), 0) << outil << " : " << lu;
        for (const char* compte : {"Actif:C-A<B>", "a-b-c <d>", "<virtuel>"})
            EXPECT_NE(lu.find(compte), std::string::npos) << outil << " : " << compte << "\n" << lu;
    }
}

TEST_F(EXPORT, LaListeDonneChaqueCompteEtSesArchives) {
    Ecrit("04.$1", Fichier_de({{"01/01/04", "", "", "Report", "", "", 40.0, '@'},
                               {"02/02/04", "", "", "", "", "", 60.0, '@'}}));
    ASSERT_EQ(Lance({"--liste", "abc"}), 0) << erreur;
    const auto lignes = Lignes(sortie);
    ASSERT_EQ(lignes.size(), 6u) << sortie;
    EXPECT_EQ(lignes[0], "Usager abc : 2 comptes");
    EXPECT_EQ(lignes[1], "  N°  Compte    Opérations     Solde Net  Solde Banque  Dernière");
    EXPECT_EQ(lignes[2], "   1  Courant            4       1557.50         70.00  05/02/05");
    EXPECT_EQ(lignes[3], "   2  Épargne            1        250.00          0.00  01/03/98");
    EXPECT_EQ(lignes[4], "Archives d'année :");
    EXPECT_EQ(lignes[5], "  04.$1     compte  1  2004      2 opérations");
}

// Deux archives : 98 (report 10 et deux opérations) puis 05 (report 40 = 10 + 30),
// où un autre usager au même numéro de compte a ajouté son propre bloc ; le report
// du compte (100 = 40 + 60) est daté de la dernière opération archivée.
TEST_F(EXPORT, AvecLesArchivesLHistoireEntiereFinitSurLeSoldeNet) {
    std::vector<LIGNE> compte = COURANT;
    compte[0].date = "10/01/05";
    Ecrit("ABC.$1", Fichier_de(compte));
    Ecrit("98.$1", Fichier_de({{"01/01/98", "", "", "Report", "", "", 10.0, '@'},
                               {"02/06/98", "", "", "Loyer", "", "", 50.0, '@'},
                               {"03/06/98", "", "", "", "", "", -20.0, '@'}}));
    Ecrit("05.$1", Fichier_de({{"03/06/98", "", "", "Report", "", "", 40.0, '@'},
                               {"10/01/05", "", "", "", "", "", 60.0, '@'},
                               {"01/01/05", "", "", "Report", "", "", 7.0, ' '},
                               {"05/05/05", "", "", "", "Autre usager", "", 1000.0, ' '}}));
    ASSERT_EQ(Lance({"--exporte", "csv", "abc", "1", "--archives"}), 0) << erreur;
    const auto lignes = Lignes(sortie, "\r\n");
    ASSERT_EQ(lignes.size(), 1u + 3 + 1 + 3);  // l'en-tête, 98 entier, 05 sans report, le compte sans report
    EXPECT_EQ(Champs_csv(lignes[1])[1], "1998-01-01");
    EXPECT_EQ(Champs_csv(lignes[4])[1], "2005-01-10");
    double total = 0;
    for (std::size_t i = 1; i < lignes.size(); ++i) total += std::stod(Champs_csv(lignes[i])[2]);
    // Le report du compte (100) vaut 40 + 60 : sans lui, la somme est le Solde Net du compte.
    EXPECT_DOUBLE_EQ(total, 10 + 50 - 20 + 60 + (1557.50 - 100));

    ASSERT_EQ(Lance({"--exporte", "ledger", "abc", "1", "--archives"}), 0) << erreur;
    EXPECT_EQ(sortie.find("    Capitaux:Report\n"), sortie.rfind("    Capitaux:Report\n")) << "un seul report";
    EXPECT_EQ(sortie.find("Autre usager"), std::string::npos);
}

// Le vrai archivage de l'ouverture (520 opérations, 2 à 150 en 93), compte sauvé ensuite
// ou non : chaque opération sort une fois, et le tout vaut la somme du fichier d'origine.
TEST_F(EXPORT, ArchiveALOuvertureSauveOuNonChaqueOperationSortUneFois) {
    for (bool sauve : {false, true}) {
        Ecrit("ABC.$1", Compte(520, [](int j) { return std::string(j <= 150 ? "93" : "94"); }));
        pc::simule::SIMULE simule;
        ASSERT_EQ(pc::simule::Execute(simule,
                                      [&] {
                                          comptes::Reinitialise_donnees();
                                          comptes::liste.usager = "abc";
                                          comptes::Charge_compte(1);
                                          if (sauve) comptes::Sauve_compte();
                                          pc::Termine(0);
                                      }),
                  0);
        ASSERT_TRUE(std::filesystem::exists(dossier.chemin / "93.$1"));
        ASSERT_EQ(Lance({"--exporte", "csv", "abc", "1", "--archives"}), 0) << erreur;
        const auto lignes = Lignes(sortie, "\r\n");
        ASSERT_EQ(lignes.size(), 521u) << "sauvé : " << sauve;
        double total = 0;
        for (std::size_t i = 1; i < lignes.size(); ++i) total += std::stod(Champs_csv(lignes[i])[2]);
        double attendu = 100;
        for (int j = 2; j <= 520; ++j) attendu += 1.25 * j;
        EXPECT_NEAR(total, attendu, 1e-6) << "sauvé : " << sauve;
        std::filesystem::remove(dossier.chemin / "93.$1");
    }
}

TEST_F(EXPORT, UnMauvaisUsageFinitSur64EtUnFichierIllisibleSurLeCodeDuDos) {
    const std::vector<std::vector<std::string>> mauvais = {
        {"--liste"},
        {"--liste", "abc", "1"},
        {"--exporte", "pdf", "abc"},
        {"--exporte", "csv"},
        {"--exporte", "csv", "abc", "11"},
        {"--exporte", "csv", "abc", "0"},
        {"--exporte", "csv", "abc", "1x"},
        {"--exporte", "csv", "abc", "3"},
        {"--exporte", "csv", "a/b"},
        {"--exporte", "csv", "beaucouptrop"},
    };
    for (const auto& arguments : mauvais) {
        EXPECT_EQ(Lance(arguments), comptes::STATUT_USAGE) << arguments.back();
        EXPECT_EQ(erreur.rfind("comptes : ", 0), 0u) << erreur;
        EXPECT_EQ(sortie, "");
    }
    EXPECT_EQ(Lance({"--exporte", "csv", "abc", "3"}), comptes::STATUT_USAGE);
    EXPECT_EQ(erreur.rfind("comptes : l'usager abc n'a que 2 comptes, pas de compte 3 ;", 0), 0u) << erreur;
    Ecrit("ABC.BIB", Nom_enregistre("Courant"));
    EXPECT_EQ(Lance({"--exporte", "csv", "abc", "2"}), comptes::STATUT_USAGE);
    EXPECT_EQ(erreur.rfind("comptes : l'usager abc n'a qu'un compte, pas de compte 2 ;", 0), 0u) << erreur;
    // Un compte listé mais jamais sauvé s'ouvre neuf dans le programme : rien à exporter.
    Ecrit("ABC.BIB", Nom_enregistre("Courant") + Nom_enregistre("Epargne") + Nom_enregistre("Neuf"));
    EXPECT_EQ(Lance({"--exporte", "csv", "abc", "3"}), 0) << erreur;
    EXPECT_EQ(sortie, "compte,date,montant,type,numero,categorie,tiers,notes,etat\r\n");
    EXPECT_EQ(Lance({"--liste", "abc"}), 0) << erreur;
    EXPECT_NE(sortie.find("   3  Neuf      (pas encore de fichier abc.$3)\n"), std::string::npos) << sortie;
    EXPECT_EQ(Lance({"--liste", "inconnu"}), 2);
    EXPECT_EQ(erreur, "Erreur 2 (fichier introuvable) sur le fichier inconnu.bib");
    Ecrit("ABC.$1", Fichier_de(COURANT) + "court");
    EXPECT_EQ(Lance({"--exporte", "qif", "abc", "1"}), 100);
    EXPECT_EQ(erreur, "Erreur 100 (enregistrement incomplet en lecture) sur le fichier abc.$1");
}

TEST_F(EXPORT, RienNEstEcritMemePourUnCompteDePlusDe500Operations) {
    Ecrit("ABC.$1", Compte(520, [](int j) { return j <= 150 ? std::string("93") : std::string("94"); }));
    const auto avant = Fichiers_du_dossier();
    ASSERT_EQ(Lance({"--exporte", "csv", "abc", "1"}), 0) << erreur;
    EXPECT_EQ(Lignes(sortie, "\r\n").size(), 521u);
    ASSERT_EQ(Lance({"--liste", "abc"}), 0) << erreur;
    EXPECT_EQ(Fichiers_du_dossier(), avant);
}

}  // namespace

namespace {

// Une opération réduite à ce qui compte pour l'histoire : date, montant, report ou non.
comptes::OPERATION H(const char* date, double montant, bool report = false) {
    return Op(date, montant, report ? "Report" : "");
}

std::vector<double> Montants(const std::vector<comptes::OPERATION>& ops) {
    std::vector<double> m;
    for (const auto& op : ops) m.push_back(op.Montant());
    return m;
}

TEST(Historique, LeBlocQuiMeneAuReportSuivantEstGardeLesAutresNon) {
    // 93 : notre bloc (report 5, +10), puis celui d'un autre (report 1, +2).
    const std::vector<comptes::OPERATION> a93 = {H("01/01/93", 5, true), H("31/12/93", 10), H("01/01/93", 1, true),
                                                 H("30/06/93", 2)};
    // 94 : un bloc d'un autre d'abord, puis le nôtre (report 15 = 5 + 10, +20).
    const std::vector<comptes::OPERATION> a94 = {H("01/01/94", 3, true), H("02/02/94", 4), H("31/12/93", 15, true),
                                                 H("31/12/94", 20)};
    const std::vector<comptes::OPERATION> compte = {H("31/12/94", 35, true), H("01/01/95", 7)};
    EXPECT_EQ(Montants(comptes::Historique({a93, a94}, compte)), (std::vector<double>{5, 10, 20, 7}));
    // Sans archive, le compte tel quel, report compris ; une chaîne rompue garde le dernier bloc.
    EXPECT_EQ(Montants(comptes::Historique({}, compte)), (std::vector<double>{35, 7}));
    const std::vector<comptes::OPERATION> rompu = {H("01/01/95", 99, true), H("02/01/95", 1)};
    EXPECT_EQ(Montants(comptes::Historique({a94}, rompu)), (std::vector<double>{15, 20, 1}));
    // Archivé à l'ouverture mais pas encore sauvé : le compte tient encore l'année 94 entière.
    const std::vector<comptes::OPERATION> pas_sauve = {H("31/12/93", 15, true), H("31/12/94", 20), H("01/01/95", 7)};
    EXPECT_EQ(Montants(comptes::Historique({a93, a94}, pas_sauve)), (std::vector<double>{5, 10, 20, 7}));
}

}  // namespace

namespace {

TEST(Montants, PointDecimalDeuxDecimalesArrondiCommeLeRegistre) {
    struct CAS {
        double valeur;
        const char* texte;
    } cas[] = {{0, "0.00"},          {-0.001, "0.00"},     {12.5, "12.50"},
               {-1234.5, "-1234.50"}, {0.125, "0.12"},      {1e20, "100000000000000000000.00"},
               {-0.015, "-0.01"},     {999999.999, "1000000.00"}};
    for (const CAS& c : cas) {
        EXPECT_EQ(comptes::exporte::Montant_point(c.valeur), c.texte) << c.valeur;
        // Le registre montre le même arrondi (sans ses blancs de tête).
        if (std::fabs(c.valeur) < 1e15) {
            const std::string registre = comptes::Texte_montant(c.valeur);
            EXPECT_EQ(registre.substr(registre.find_first_not_of(' ')), c.texte) << c.valeur;
        }
    }
}

}  // namespace

namespace {

using namespace essais;

// Une ligne du registre d'Actif:Courant telle que l'outil l'a comprise : date, tiers, montant.
std::vector<std::string> Registre_lu(const std::string& outil, const std::string& journal) {
    std::vector<std::string> arguments = Client(outil, journal, {"register", "Actif:Courant"});
    if (outil == "hledger") arguments.insert(arguments.end(), {"-O", "csv"});
    else arguments.insert(arguments.end(), {"--format", "%(date)|%(payee)|%(quantity(amount))\n"});
    std::string sortie;
    EXPECT_EQ(pc::Lance_programme(arguments, sortie), 0) << outil << " : " << sortie;
    std::vector<std::string> lignes;
    std::istringstream lu(sortie);
    for (std::string ligne; std::getline(lu, ligne);) {
        if (outil == "hledger") {
            if (ligne.rfind("\"txnidx\"", 0) == 0) continue;
            const auto champs = Champs_csv(ligne);  // txnidx, date, code, description, account, amount, total
            if (champs.size() < 6) continue;
            lignes.push_back(champs[1] + "|" + champs[3] + "|" + std::to_string(std::stod(champs[5])));
        } else {
            for (char& c : ligne) c = c == '/' ? '-' : c;
            const auto barre = ligne.rfind('|');
            lignes.push_back(ligne.substr(0, barre + 1) + std::to_string(std::stod(ligne.substr(barre + 1))));
        }
    }
    return lignes;
}

// Des textes tapés pour tromper le journal : « * » ou « ! » en tête du tiers (rapprochée,
// pointée), l'espace insécable de la page 437 à côté d'un blanc (fin de nom de compte,
// montant), « [date] » et « Payee: » dans les notes (autre date, autre tiers pour ledger).
TEST_F(EXPORT, LesTextesHostilesNeChangentRienAuJournalRelu) {
    Ecrit("ABC.BIB", Nom_enregistre("Courant"));
    Ecrit("ABC.$1", Fichier_de({{"01/01/05", "", "", "Report", "", "", 100.0, '@'},
                                {"02/01/05", "", "", "", "*Piège", "", -1.0, ' '},
                                {"03/01/05", "", "", "", "! Faux", "", -2.0, ' '},
                                {"04/01/05", "", "", "", "Date", "[2030/01/01]", -4.0, ' '},
                                {"05/01/05", "", "", "", "Vrai", "Payee: Mal", -8.0, ' '},
                                {"06/01/05", "", "", "Loyer\u00A0 16", "Nom\u00A0 32", "", -64.0, ' '}}));
    ASSERT_EQ(Lance({"--exporte", "ledger", "abc"}), 0) << erreur;
    const std::string journal = (dossier.chemin / "abc.journal").string();
    Ecrit_fichier(journal, sortie);
    const std::vector<std::string> attendu = {"2005-01-01||100.000000",     "2005-01-02|Piège|-1.000000",
                                              "2005-01-03|Faux|-2.000000",  "2005-01-04|Date|-4.000000",
                                              "2005-01-05|Vrai|-8.000000",  "2005-01-06|Nom 32|-64.000000"};
    for (const std::string outil : {"hledger", "ledger"}) {
        std::vector<std::string> lu = Registre_lu(outil, journal);
        if (outil == "ledger" && !lu.empty()) lu[0] = "2005-01-01||" + lu[0].substr(lu[0].rfind('|') + 1);
        EXPECT_EQ(lu, attendu) << outil << "\n" << sortie;
        // Rapprochée : le report seul ; pointée : aucune.
        EXPECT_DOUBLE_EQ(Solde_lu(outil, journal, {"--cleared"}), 100.0) << outil;
        EXPECT_DOUBLE_EQ(Solde_lu(outil, journal, {"--pending"}), 1e99) << outil << " : rien de pointé";
    }
    EXPECT_NE(sortie.find("    Catégories:Loyer 16\n"), std::string::npos) << sortie;
}

// Le journal de deux comptes aux dates mêlées : dans l'ordre des dates, des comptes typés
// pour le bilan et le compte de résultat, la devise après chaque montant.
TEST_F(EXPORT, LeJournalEstDateEtTypePourLeBilanEtLeResultat) {
    Ecrit("abc.$2", Fichier_de({{"01/01/05", "", "", "Report", "", "", 250.0, ' '},
                                {"03/02/05", "", "", "Interets", "", "", 5.0, ' '}}));
    ASSERT_EQ(Lance({"--exporte", "ledger", "abc", "--devise", "EUR"}), 0) << erreur;
    const std::string journal = (dossier.chemin / "abc.journal").string();
    Ecrit_fichier(journal, sortie);
    std::string lu;
    EXPECT_EQ(pc::Lance_programme(Client("hledger", journal, {"check", "ordereddates"}), lu), 0) << lu << sortie;
    EXPECT_EQ(pc::Lance_programme(Client("hledger", journal, {"bs", "--flat", "-N"}), lu), 0) << lu;
    EXPECT_NE(lu.find("Actif:Courant"), std::string::npos) << lu;
    EXPECT_NE(lu.find("1557.50 EUR"), std::string::npos) << lu;
    EXPECT_EQ(pc::Lance_programme(Client("hledger", journal, {"is", "--flat", "-N"}), lu), 0) << lu;
    const auto revenus = lu.find("Revenues"), depenses = lu.find("Expenses");
    ASSERT_NE(revenus, std::string::npos) << lu;
    ASSERT_NE(depenses, std::string::npos) << lu;
    const auto salaire = lu.find("Catégories:Salaire"), repas = lu.find("Catégories:Alimentat.");
    EXPECT_TRUE(revenus < salaire && salaire < depenses) << lu;
    EXPECT_GT(repas, depenses) << lu;
    EXPECT_EQ(pc::Lance_programme(Client("ledger", journal, {"balance", "Actif:Courant"}), lu), 0) << lu;
    EXPECT_NE(lu.find("1557.50 EUR"), std::string::npos) << lu;
    EXPECT_EQ(Lance({"--exporte", "ledger", "abc", "--devise", "E U"}), comptes::STATUT_USAGE);
    EXPECT_EQ(Lance({"--exporte", "ledger", "abc", "--devise"}), comptes::STATUT_USAGE);
}

// Une cellule qui commencerait une formule est gardée par une apostrophe ; un montant
// négatif reste un nombre. Dans la saveur française : « ; », virgule, jj/mm/aaaa.
TEST_F(EXPORT, LesCellulesQuiSeraientDesFormulesSontGardees) {
    Ecrit("ABC.BIB", Nom_enregistre("=Compte"));
    Ecrit("ABC.$1", Fichier_de({{"01/01/05", "", "", "Report", "", "", 100.0, '@'},
                                {"02/01/05", "+A", "-1", "@SOMME", "=HYPERLINK(\"x\")", "-2+3", -1234.5, ' '}}));
    ASSERT_EQ(Lance({"--exporte", "csv", "abc"}), 0) << erreur;
    auto lignes = Lignes(sortie, "\r\n");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(Champs_csv(lignes[2]), (std::vector<std::string>{"'=Compte", "2005-01-02", "-1234.50", "'+A", "'-1",
                                                               "'@SOMME", "'=HYPERLINK(\"x\")", "'-2+3", "ouverte"}));
    ASSERT_EQ(Lance({"--exporte", "csv-fr", "abc"}), 0) << erreur;
    lignes = Lignes(sortie, "\r\n");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "compte;date;montant;type;numero;categorie;tiers;notes;etat");
    EXPECT_EQ(lignes[1], "'=Compte;01/01/2005;100,00;;;Report;;;rapprochee");
    EXPECT_EQ(lignes[2], "'=Compte;02/01/2005;-1234,50;'+A;'-1;'@SOMME;\"'=HYPERLINK(\"\"x\"\")\";'-2+3;ouverte");
}

}  // namespace
