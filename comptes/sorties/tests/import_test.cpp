// comptes --importe sur de vrais fichiers dans un dossier temporaire : les relevés des
// fixtures (OFX 1.x et 2.x lus par libofx, QIF, CSV de banque), l'appariement au
// registre, le solde du relevé, et ce qui ne doit rien écrire.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

#include "comptes/donnees/verrou_usager.h"
#include "comptes/sorties/commande_export.h"
#include "comptes/sorties/commande_import.h"
#include "comptes/sorties/export.h"
#include "comptes/tests/essais_comptes.h"
#include "comptes/tests/session.h"

namespace {

using namespace essais;
namespace fs = std::filesystem;

const fs::path RELEVES = RELEVES_ESSAI;

std::string Releve(const char* nom) { return (RELEVES / nom).string(); }

class IMPORT : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", (dossier.chemin / "config").c_str(), 1);
        Ecrit("ABC.BIB", Nom_enregistre("Courant") + Nom_enregistre("Livret"));
        Ecrit("ABC.$1", Octets(std::vector<comptes::OPERATION>{Op("01/12/26", 500, "Report", '@')}));
    }
    void TearDown() override {
        comptes::Lache_usager();
        unsetenv("XDG_CONFIG_HOME");
    }
    void Ecrit(const std::string& nom, const std::string& octets) { Ecrit_fichier(dossier.chemin / nom, octets); }

    int Lance(const std::vector<std::string>& arguments) {
        pc::simule::SIMULE simule;
        simule.Fixe_instant({2027, 3, 1, 1, 10LL * 3600 * 1000000});
        const int statut = pc::simule::Execute(simule, [&] {
            pc::Termine(arguments[0] == "--importe" ? comptes::Commande_import(arguments)
                                                    : comptes::Commande_export(arguments));
        });
        sortie = pc::Cp437_vers_utf8_texte(simule.sortie_standard);
        erreur = pc::Cp437_vers_utf8(simule.rapport_de_fin);
        return statut;
    }

    std::vector<comptes::OPERATION> Registre(const char* nom = "ABC.$1") {
        const std::string octets = Contenu(dossier.chemin / nom);
        std::vector<comptes::OPERATION> ops(octets.size() / sizeof(comptes::OPERATION));
        if (!ops.empty()) std::memcpy(ops.data(), octets.data(), ops.size() * sizeof(comptes::OPERATION));
        return ops;
    }

    // Chaque fichier du dossier (réglages et FITID compris) et son contenu ; le verrou de
    // l'usager, vide, n'en est pas.
    std::map<std::string, std::string> Etat_du_dossier() {
        std::map<std::string, std::string> etat;
        for (const auto& e : fs::recursive_directory_iterator(dossier.chemin))
            if (e.is_regular_file() && e.path().extension() != ".verrou") etat[e.path().string()] = Contenu(e.path());
        for (const auto& e : fs::recursive_directory_iterator(etat_utilisateur.chemin, fs::directory_options::none,
                                                              ignore))
            if (e.is_regular_file()) etat[e.path().string()] = Contenu(e.path());
        return etat;
    }

    // Les fichiers changés, apparus ou disparus depuis cet état ; vide si rien n'a bougé.
    std::string Changes(const std::map<std::string, std::string>& avant) {
        const auto apres = Etat_du_dossier();
        std::string o;
        for (const auto& [nom, contenu] : apres)
            if (!avant.count(nom) || avant.at(nom) != contenu) o += nom + " ";
        for (const auto& [nom, contenu] : avant)
            if (!apres.count(nom)) o += nom + " (disparu) ";
        return o;
    }

    bool Contient(const std::string& texte) { return sortie.find(texte) != std::string::npos; }

    DOSSIER_TEMPORAIRE dossier;
    DOSSIER_ETAT etat_utilisateur;
    std::error_code ignore;
    std::string sortie, erreur;
};

std::string Ligne(const comptes::OPERATION& op) {
    return op.date.Texte() + "|" + comptes::exporte::Montant_point(op.Montant()) + "|" + op.type.Texte() + "|" +
           op.numero.Texte() + "|" + pc::Cp437_vers_utf8(op.tiers.Texte()) + "|" + op.categorie.Texte() + "|" +
           op.Marque();
}

std::vector<std::string> Lignes(const std::vector<comptes::OPERATION>& ops) {
    std::vector<std::string> o;
    for (const auto& op : ops) o.push_back(Ligne(op));
    return o;
}


// Un CSV en CP1252 à lignes d'en-tête et colonnes débit et crédit : deux opérations tapées
// retrouvées et cochées, trois ajoutées à leur date, une ligne refusée nommée ; les
// colonnes sont retenues et le mois suivant s'importe d'une seule commande.
TEST_F(IMPORT, UnCsvDeBanqueFrancaiseSAppareEtSesColonnesSontRetenues) {
    Ecrit("ABC.$1", Octets(std::vector<comptes::OPERATION>{Op("01/12/26", 500, "Report", '@'),
                                                           Op("03/01/27", -12.5, "Repas", ' ', "Boulangerie"),
                                                           Op("05/01/27", -64.3, "", ' ', "EDF")}));
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", Releve("banque-cp1252.csv")}), 0) << erreur;
    EXPECT_TRUE(Contient("ajoutées, cochées X         3\n")) << sortie;
    EXPECT_TRUE(Contient("retrouvées, cochées X       2\n")) << sortie;
    EXPECT_TRUE(Contient("refusées                    1\n    ligne 11 : date illisible « 31/02/2027 »\n")) << sortie;
    EXPECT_EQ(Lignes(Registre()), (std::vector<std::string>{
                                      "01/12/26|500.00||||Report|@",
                                      "03/01/27|-12.50|||Boulangerie|Repas|X",
                                      "05/01/27|-64.30|||EDF||X",
                                      "20/01/27|-80.00|CH|1234567|||X",
                                      "25/01/27|1500.00|VI||SALAIRE||X",
                                      "25/01/27|-40.00|RE||DAB; GARE||X",
                                  }));
    const std::string reglages = Contenu(dossier.chemin / "config/comptes/abc.1.csv-banque");
    EXPECT_NE(reglages.find("colonnes=date,libelle,debit,credit,-\nseparateur=;\nencodage=cp1252\n"), std::string::npos)
        << reglages;
    // Le même relevé une seconde fois : rien de plus.
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", Releve("banque-cp1252.csv")}), 0) << erreur;
    EXPECT_TRUE(Contient("ajoutées, cochées X         0\n")) << sortie;
    EXPECT_TRUE(Contient("déjà au registre            5\n")) << sortie;
    EXPECT_EQ(Registre().size(), 6u);
    // Le mois suivant, même banque : une seule commande, les réglages retenus servent.
    std::string fevrier = Contenu(RELEVES / "banque-cp1252.csv");
    fevrier = fevrier.substr(0, fevrier.find("04/01/2027")) + "03/02/2027;CB PAIN;1,10;;\r\n";
    Ecrit("fevrier.csv", fevrier);
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", "fevrier.csv"}), 0) << erreur;
    ASSERT_EQ(Registre().size(), 7u);
    EXPECT_EQ(Ligne(Registre()[6]), "03/02/27|-1.10|CB||PAIN||X");
}

// Le solde du relevé : la colonne Solde de la ligne la plus récente (ici en tête), ou
// --solde ; comparé à Solde Banque + pointées après l'appariement.
TEST_F(IMPORT, LeSoldeDuReleveEstVerifie) {
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", Releve("banque-signe.csv"), "--essai"}), 0) << erreur;
    EXPECT_TRUE(Contient("Solde du relevé 1907.50 : égal à Solde Banque + pointées.\n")) << sortie;
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", Releve("banque-signe.csv"), "--solde", "1 920,00"}), 0)
        << erreur;
    EXPECT_TRUE(Contient("Solde du relevé 1920.00 : Écart : 12.50\n")) << sortie;
    EXPECT_TRUE(Contient("  Solde Banque      500.00     500.00\n  + pointées X      500.00    1907.50\n")) << sortie;
    EXPECT_EQ(Lignes(Registre())[2], "20/01/27|-80.00|CH|1234567|||X");
}

// OFX 1.x (SGML) puis 2.x (XML) par libofx : FITID retenus (le même relevé n'ajoute rien),
// deux cafés identiques restent deux, LEDGERBAL vérifié.
TEST_F(IMPORT, LesRelevesOfxSuiventLeursFitidEtLeurSolde) {
    ASSERT_EQ(Lance({"--importe", "ofx", "abc", "1", Releve("releve-sgml.ofx")}), 0) << erreur;
    EXPECT_TRUE(Contient("ajoutées, cochées X         3\n")) << sortie;
    EXPECT_TRUE(Contient("Solde du relevé 1907.50 : égal à Solde Banque + pointées.\n")) << sortie;
    EXPECT_EQ(Lignes(Registre()), (std::vector<std::string>{"01/12/26|500.00||||Report|@",
                                                            "04/01/27|-12.50|CB||BOULANGERIE||X",
                                                            "20/01/27|-80.00|CH|1234567|||X",
                                                            "25/01/27|1500.00|VI||SALAIRE JANVIER||X"}));
    // Une opération déplacée à la main hors de la fenêtre : le FITID la reconnaît encore.
    auto ops = Registre();
    ops[1].date.Fixe("20/12/26");
    Ecrit("ABC.$1", Octets(ops));
    ASSERT_EQ(Lance({"--importe", "ofx", "abc", "1", Releve("releve-sgml.ofx")}), 0) << erreur;
    EXPECT_TRUE(Contient("ajoutées, cochées X         0\n")) << sortie;
    EXPECT_TRUE(Contient("déjà au registre            3\n")) << sortie;
    ASSERT_EQ(Lance({"--importe", "ofx", "abc", "1", Releve("releve-xml.ofx")}), 0) << erreur;
    EXPECT_TRUE(Contient("ajoutées, cochées X         3\n")) << sortie;
    EXPECT_TRUE(Contient("Solde du relevé 1838.20 : égal à Solde Banque + pointées.\n")) << sortie;
    const auto lignes = Lignes(Registre());
    ASSERT_EQ(lignes.size(), 7u);
    EXPECT_EQ(lignes[5], "10/02/27|-2.50|CB||CAFÉ||X");
    EXPECT_EQ(lignes[6], "10/02/27|-2.50|CB||CAFÉ||X");
    EXPECT_EQ(lignes[4], "05/02/27|-64.30|PR||SEPA ÉLECTRICITÉ||X");
}

// Un QIF de deux comptes : sans le nom, refusé sans rien écrire ; avec, le bloc nommé seul.
TEST_F(IMPORT, UnQifDeDeuxComptesVeutLeNomDeCeluiAImporter) {
    const auto avant = Etat_du_dossier();
    EXPECT_EQ(Lance({"--importe", "qif", "abc", "2", Releve("deux-comptes.qif")}), comptes::STATUT_RELEVE_ILLISIBLE);
    EXPECT_NE(erreur.find("plusieurs comptes dans le fichier"), std::string::npos) << erreur;
    EXPECT_EQ(Changes(avant), "");
    ASSERT_EQ(Lance({"--importe", "qif", "abc", "2", Releve("deux-comptes.qif"), "--compte-qif", "Livret"}), 0)
        << erreur;
    const auto lignes = Lignes(Registre("abc.$2"));
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[1], "31/01/27|1234.56|||INTERETS||@");
}

// Ce qui ne doit rien écrire : l'essai, un fichier qui ne se lit pas (sa ligne nommée), un
// import qui dépasserait les 600 cases, un usager tenu par un autre processus.
TEST_F(IMPORT, RienNEstEcritQuandLImportNePeutPasOuNeDoitPasSeFaire) {
    auto avant = Etat_du_dossier();
    ASSERT_EQ(Lance({"--importe", "csv", "abc", "1", Releve("banque-cp1252.csv"), "--essai"}), 0) << erreur;
    EXPECT_TRUE(Contient("Essai, rien n'est écrit.")) << sortie;
    EXPECT_TRUE(Contient("  + 20/01/27    -80.00  CH \n")) << sortie;
    EXPECT_EQ(Changes(avant), "");

    Ecrit("mauvais.qif", "!Type:Bank\nD04/01/2027\nT-1.00\n^\nD31/13/2027\nT-2.00\n^\n");
    avant = Etat_du_dossier();
    EXPECT_EQ(Lance({"--importe", "qif", "abc", "1", "mauvais.qif"}), comptes::STATUT_RELEVE_ILLISIBLE);
    EXPECT_EQ(erreur, "comptes : mauvais.qif, ligne 5 : date illisible « 31/13/2027 » ; rien n'est importé");
    EXPECT_EQ(Lance({"--importe", "csv", "abc", "1", "mauvais.qif"}), comptes::STATUT_RELEVE_ILLISIBLE);
    EXPECT_EQ(Lance({"--importe", "ofx", "abc", "1", "mauvais.qif"}), comptes::STATUT_RELEVE_ILLISIBLE);
    EXPECT_EQ(Lance({"--importe", "qif", "abc", "1", "absent.qif"}), comptes::STATUT_RELEVE_INTROUVABLE);
    EXPECT_EQ(Changes(avant), "");

    Ecrit("ABC.$1", Compte(599, "27"));
    avant = Etat_du_dossier();
    EXPECT_EQ(Lance({"--importe", "ofx", "abc", "1", Releve("releve-sgml.ofx")}), comptes::STATUT_REGISTRE_PLEIN);
    EXPECT_EQ(erreur, "comptes : registre plein : 599 opérations et 3 à ajouter dépassent 600 ; rien n'est importé");
    EXPECT_EQ(Changes(avant), "");

    // Un autre processus tient l'usager (le verrou du programme) jusqu'à ce qu'on le lâche.
    comptes::Lache_usager();  // tenu par ce processus depuis l'import précédent
    int pret_tube[2], fin_tube[2];  // l'autre dit qu'il tient ; on lui dit de finir
    ASSERT_EQ(pipe(pret_tube), 0);
    ASSERT_EQ(pipe(fin_tube), 0);
    const pid_t autre = fork();
    if (autre == 0) {
        const int fd = open(".ABC.verrou", O_RDWR | O_CREAT, 0644);
        struct flock verrou {};
        verrou.l_type = F_WRLCK;
        verrou.l_whence = SEEK_SET;
        char c = fcntl(fd, F_SETLK, &verrou) == 0 ? 'o' : 'n';
        if (write(pret_tube[1], &c, 1) != 1 || c == 'n' || read(fin_tube[0], &c, 1) < 0) _exit(1);
        _exit(0);
    }
    char pret = 0;
    ASSERT_EQ(read(pret_tube[0], &pret, 1), 1);
    ASSERT_EQ(pret, 'o');
    avant = Etat_du_dossier();
    EXPECT_EQ(Lance({"--importe", "ofx", "abc", "1", Releve("releve-sgml.ofx")}), comptes::STATUT_USAGER_TENU);
    EXPECT_EQ(erreur, "comptes : Usager abc déjà ouvert ailleurs (processus " + std::to_string(autre) +
                          ") ; rien n'est importé");
    EXPECT_EQ(Changes(avant), "");
    ASSERT_EQ(write(fin_tube[1], "f", 1), 1);
    int statut = 0;
    waitpid(autre, &statut, 0);
    for (int fd : {pret_tube[0], pret_tube[1], fin_tube[0], fin_tube[1]}) close(fd);
}

TEST_F(IMPORT, UnMauvaisUsageFinitSur64) {
    const std::vector<std::vector<std::string>> mauvais = {
        {"--importe"},
        {"--importe", "pdf", "abc", "1", "x"},
        {"--importe", "csv", "abc", "0", "x"},
        {"--importe", "csv", "abc", "11", "x"},
        {"--importe", "csv", "a/b", "1", "x"},
        {"--importe", "csv", "abc", "1"},
        {"--importe", "csv", "abc", "1", "x", "--colonnes", "libelle,debit"},
        {"--importe", "csv", "abc", "1", "x", "--colonnes", "date,inconnue,montant"},
        {"--importe", "csv", "abc", "1", "x", "--solde", "douze"},
        {"--importe", "csv", "abc", "1", "x", "--encodage", "ebcdic"},
        {"--importe", "csv", "abc", "1", "x", "--saute"},
        {"--importe", "csv", "abc", "1", "x", "--inconnue"},
    };
    for (const auto& arguments : mauvais) {
        EXPECT_EQ(Lance(arguments), comptes::STATUT_USAGE) << arguments.back();
        EXPECT_EQ(erreur.rfind("comptes : ", 0), 0u) << erreur;
    }
}

// Les allers-retours : ce que --exporte écrit (QIF, csv-fr), --importe le rend tel quel dans
// un compte neuf (listé sans fichier) : dates, montants, numéros, tiers, catégories, X et @.
TEST_F(IMPORT, CeQuiEstExporteSeReimporteTelQuel) {
    const std::vector<comptes::OPERATION> tenues = [] {
        std::vector<comptes::OPERATION> o = {Op("01/12/26", 321.09, "Report", '@'),
                                             Op("03/01/27", -12.5, "Repas", 'X', "Café Müller"),
                                             Op("04/01/27", 1500, "Salaire", '@', "Employeur, SA"),
                                             Op("04/01/27", -80, "Logement", 'X', "=Propriétaire"),
                                             Op("10/01/27", -0.01, "", '@', "")};
        o[2].type.Fixe("VT");
        o[3].numero.Fixe("1234567");
        o[3].type.Fixe("CH");
        return o;
    }();
    for (const std::string format : {"qif", "csv-fr"}) {
        Ecrit("ABC.BIB", Nom_enregistre("Courant") + Nom_enregistre("Copie"));
        Ecrit("ABC.$1", Octets(tenues));
        fs::remove(dossier.chemin / "abc.$2");
        fs::remove_all(dossier.chemin / "config");
        ASSERT_EQ(Lance({"--exporte", format, "abc", "1"}), 0) << erreur;
        Ecrit("export." + format, sortie);
        ASSERT_EQ(Lance({"--importe", format == "qif" ? "qif" : "csv", "abc", "2", "export." + format}), 0)
            << format << " : " << erreur;
        EXPECT_EQ(Lignes(Registre("abc.$2")), Lignes(tenues)) << format << "\n" << sortie;
        ASSERT_EQ(Lance({"--importe", format == "qif" ? "qif" : "csv", "abc", "2", "export." + format}), 0) << erreur;
        EXPECT_TRUE(Contient("ajoutées, cochées X         0\n")) << format << "\n" << sortie;
    }
}

}  // namespace
