// F7 : le relevé PDF, relu par pdfinfo et pdftotext ; l'imprimante de l'hôte
// est un faux lanceur qui répond comme lpstat et lp.
#include <gtest/gtest.h>

#include "comptes/registre/imprime.h"
#include "comptes/sorties/releve.h"
#include "comptes/tests/session.h"
#include "pc/programme/processus.h"
#include "pc/tests/disque_piege.h"

namespace {

using namespace essais;

class FAUX_LANCEUR : public pc::LANCEUR {
public:
    int Lance(const std::vector<std::string>& arguments, std::string& sortie) override {
        appels.push_back(arguments);
        // Needs a non-empty argument list. Anything but lpstat is answered as if it were lp.
        if (arguments[0] == "lpstat") {
            sortie = imprimante.empty() ? "lpstat: No system default destination\n"
                                        : "system default destination: " + imprimante + "\n";
            return imprimante.empty() ? 1 : 0;
        }
        sortie = "request id is " + imprimante + "-1 (1 file(s))\n";
        return statut_lp;
    }
    // Empty stands for a host with no default printer: lpstat then answers with status 1.
    std::string imprimante;
    int statut_lp = 0;
    std::vector<std::vector<std::string>> appels;
};

// Le faux lanceur le temps d'un essai ; les outils de relecture passent par le vrai.
struct AVEC_LANCEUR {
    explicit AVEC_LANCEUR(pc::LANCEUR* l) { pc::Installe_lanceur(l); }
    // Runs on every way out of the scope, so a later test cannot be left with a pointer to a
    // launcher that is gone.
    ~AVEC_LANCEUR() { pc::Installe_lanceur(nullptr); }
};

std::string Sortie_de(const std::vector<std::string>& arguments) {
    std::string sortie;
    // EXPECT rather than ASSERT, which needs a function returning void: a failing tool is reported
    // with its output, and the caller goes on with the text it got.
    EXPECT_EQ(pc::Lanceur().Lance(arguments, sortie), 0) << arguments[0] << " : " << sortie;
    return sortie;
}

// Un usager abc, son compte Courant, et F7 sous le faux lanceur.
struct RELEVE_SEUL {
    RELEVE_SEUL() {
        // The table test on printing never calls Compte, so this single operation is its whole
        // account.
        s.Ouvre_abc({Op("01/01/98", 100, "Report")});
    }
    void Compte(const std::vector<comptes::OPERATION>& ops) { s.Compte_existant("abc.$1", ops); }
    // F7 tapé sous le faux lanceur.
    int F7(const std::vector<std::uint16_t>& suite = {}) {
        s.Touche(F(7));
        for (auto t : suite) s.Touche(t);
        // Destroyed only once the result of s.Lance() is computed, so the fake covers the whole
        // run and nothing after it.
        AVEC_LANCEUR avec(&lanceur);
        lanceur.appels.clear();  // chaque Lance rejoue tout le script
        s.temps_max_us = 500000;  // arrêté pendant le message qui suit
        return s.Lance();
    }
    // La ligne 25 sans ses blancs autour.
    std::string Ligne_25() const { return Sans_blancs(s.Ligne(25)); }
    // Le texte du PDF, chaque suite de blancs réduite à un seul.
    std::string Texte_pdf() {
        std::string texte;
        // -layout keeps a table row on one line, and the final "-" sends the text to standard
        // output. Line breaks are not merged, so finding "Régie Dupré X 150.00" proves that name,
        // mark and balance share a row.
        for (char c : Sortie_de({"pdftotext", "-layout", (s.dossier.chemin / NOM).string(), "-"}))
            if (c != ' ' || texte.empty() || texte.back() != ' ') texte += c;
        return texte;
    }
    int Appels_lp() const {
        int n = 0;
        for (const auto& a : lanceur.appels) n += a[0] == "lp";
        return n;
    }
    static constexpr const char* NOM = "abc-Courant-19980714.pdf";
    FAUX_LANCEUR lanceur;
    SESSION s;
};

class RELEVE : public ::testing::Test, public RELEVE_SEUL {};

TEST_F(RELEVE, LeRelevePdfPorteTitreTiersMarquesSoldesEtNumerosDePage) {
    // Net: 100 + 50 + 20 + 30 = 200. The X operation alone gives Carte 50, the two @ give Banque
    // 100 + 30 = 130. The running balance is 150 at Régie Dupré and 200 at the last row.
    Compte({Op("01/01/98", 100, "Report", '@'), Op("02/01/98", 50, "Loyer", 'X', pc::Cp437("Régie Dupré").c_str()),
            Op("03/02/98", 20, "", ' ', "Boulangerie"), Op("04/02/98", 30, "Loyer", '@', "Banque")});
    EXPECT_EQ(F7(), -1);
    ASSERT_TRUE(s.Existe(NOM));
    EXPECT_EQ(Ligne_25(), "Relevé écrit : abc-Courant-19980714.pdf");
    const std::string info = Sortie_de({"pdfinfo", (s.dossier.chemin / NOM).string()});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    // A4 in points: 210 / 25.4 x 72 = 595.276 and 297 / 25.4 x 72 = 841.89.
    EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    const std::string texte = Texte_pdf();
    for (const char* attendu : {"Relevé du compte Courant de abc", "14/07/1998", "Régie Dupré", "Boulangerie",
                                "Solde Carte = 50.00", "Solde Net = 200.00",
                                "Solde Banque = 130.00", "Page 1 / 1"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // Solde courant et marque sur la ligne de chaque opération.
    EXPECT_NE(texte.find("Régie Dupré X 150.00"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Banque @ 200.00"), std::string::npos) << texte;
    // Sans imprimante par défaut, rien n'est demandé ni envoyé.
    ASSERT_EQ(lanceur.appels.size(), 1u);
    EXPECT_EQ(lanceur.appels[0], (std::vector<std::string>{"lpstat", "-d"}));
}

TEST_F(RELEVE, UnRegistreVideDonneUnRelevePourSesSoldesSeuls) {
    // Replaces the opening operation of 100, hence the net balance of 0.00 expected below.
    Compte({});
    EXPECT_EQ(F7(), -1);
    EXPECT_EQ(Ligne_25(), "Relevé écrit : abc-Courant-19980714.pdf");
    const std::string texte = Texte_pdf();
    EXPECT_NE(texte.find("0 opérations"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Solde Net = 0.00"), std::string::npos) << texte;
}

TEST_F(RELEVE, UnLongCompteTientSurPlusieursPagesNumerotees) {
    std::vector<comptes::OPERATION> ops;
    for (int j = 1; j <= 150; ++j) ops.push_back(Op("01/01/98", 1, "", ' ', ("Tiers " + std::to_string(j)).c_str()));
    Compte(ops);
    EXPECT_EQ(F7(), -1);
    const std::string info = Sortie_de({"pdfinfo", (s.dossier.chemin / NOM).string()});
    // Division rounded up: 154 lines in all. With 50 lines a page, for example, (154 + 49) / 50
    // gives 4 pages.
    const int pages = (150 + 1 + 3 + comptes::Lignes_par_page() - 1) / comptes::Lignes_par_page();
    // Stops here if the page grows beyond 76 lines, since the test would no longer cover a middle
    // page.
    ASSERT_GE(pages, 3);
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    const std::string texte = Texte_pdf();
    EXPECT_NE(texte.find("Tiers 150"), std::string::npos);
    EXPECT_NE(texte.find("Page " + std::to_string(pages) + " / " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(texte.find("Solde Net = 150.00"), std::string::npos);
}

TEST(Releve, AvecUneImprimanteLaQuestionPuisLpSansInterpreteur) {
    const std::vector<std::string> LP = {"lp", "-d", "Bureau", "./abc-Courant-19980714.pdf"};
    struct CAS {
        std::vector<std::uint16_t> touches;
        int statut_lp;
        const char* ligne_25;
        bool envoye;
    } cas[] = {
        {{}, 0, "abc-Courant-19980714.pdf écrit. Imprimer sur Bureau (O/N) ?", false},
        {{bios::Caractere('n')}, 0, "Relevé écrit : abc-Courant-19980714.pdf", false},
        {{bios::ECHAP}, 0, "Relevé écrit : abc-Courant-19980714.pdf", false},
        {{bios::Caractere('x'), bios::Caractere('o')}, 0, "abc-Courant-19980714.pdf envoyé à Bureau", true},
        {{bios::Caractere('O')}, 1, "Impression refusée (lp : statut 1)", true},
    };
    for (const CAS& c : cas) {
        // A fresh session for each case, because keys stay in the script and would be replayed in
        // the next one.
        RELEVE_SEUL r;
        r.lanceur.imprimante = "Bureau";
        r.lanceur.statut_lp = c.statut_lp;
        EXPECT_EQ(r.F7(c.touches), -1);
        EXPECT_EQ(r.Ligne_25(), c.ligne_25);
        EXPECT_EQ(r.s.Attribut(40, 25), 79) << c.ligne_25;
        EXPECT_EQ(r.lanceur.appels.front(), (std::vector<std::string>{"lpstat", "-d"}));
        // When nothing is sent, the last call recorded is still lpstat, so this one comparison
        // checks both the sending and its absence.
        EXPECT_EQ(r.lanceur.appels.back() == LP, c.envoye) << c.ligne_25;
        EXPECT_EQ(r.s.simule->sonneries, c.statut_lp != 0 ? 1 : 0) << c.ligne_25;
        // Le message passé, la ligne d'état revient.
        if (c.touches.empty()) continue;
        // The limit set by F7 stopped the run while the message was showing; without it the same
        // script runs on past the message. The case with no answer is skipped above, as its
        // question is still waiting.
        r.s.temps_max_us = -1;
        EXPECT_EQ(r.s.Lance(), -1);
        EXPECT_EQ(r.s.Cases(31, 25, 3), "abc");
    }
}

TEST(Releve, LeNomDuFichierNeGardeQueCeQuiVaDansUnNom) {
    // Year, month and day make the 20261203 of the names; the fourth field does not appear in
    // them.
    const pc::DATE_DOS jour{2026, 12, 3, 4};
    struct CAS {
        const char *usager, *compte, *nom;
    } cas[] = {{"abc", "Courant", "abc-Courant-20261203.pdf"},
               {"../x", "a/b c", "___x-a_b_c-20261203.pdf"},
               {"élève", "Épargne", "élève-Épargne-20261203.pdf"},
               {"", "*?:", "-___-20261203.pdf"}};
    // Each refused character becomes one underscore, so "../x" gives "___x" and cannot climb out
    // of the folder. Accented letters stay, and an empty user still leaves the dash.
    for (const CAS& c : cas)
        EXPECT_EQ(pc::Cp437_vers_utf8(comptes::Nom_releve(pc::Cp437(c.usager), pc::Cp437(c.compte), jour)), c.nom);
}

TEST(Releve, LImprimanteParDefautSeLitDansLaSortieDeLpstat) {
    struct CAS {
        int statut;
        const char *sortie, *imprimante;
    } cas[] = {{0, "system default destination: Bureau\n", "Bureau"},
               {0, "destination système par défaut : HP_LaserJet\n", "HP_LaserJet"},
               {1, "lpstat: No system default destination\n", ""},
               {0, "no system default destination\n", ""},
               {0, "lpstat: Erreur : pas de destination par défaut\n", ""},
               {-1, "", ""}};
    // A zero status is not enough, nor is a colon: "pas de destination par défaut" follows one and
    // must not be taken for a printer.
    for (const CAS& c : cas) EXPECT_EQ(comptes::Imprimante_de(c.statut, c.sortie), c.imprimante) << c.sortie;
}

TEST_F(RELEVE, UnDisquePleinLeDitSansArreterLeProgrammeNiLaisserDeFichier) {
    Compte({Op("01/01/98", 100, "Report")});
    essais::DISQUE_PIEGE piege(pc::Disque());
    // The first byte written already fails. The account is laid down before the trap is built.
    piege.octets_avant_panne = 0;
    EXPECT_EQ(F7(), -1);  // le programme attend toujours ses touches
    EXPECT_EQ(Ligne_25(), "Erreur 101 (écriture incomplète, disque plein) : relevé non écrit");
    EXPECT_EQ(s.simule->sonneries, 1);
    // Looks for the start of the name, so a partly written statement would be caught too.
    for (const std::string& nom : Fichiers_du_dossier()) EXPECT_EQ(nom.find("abc-Courant"), std::string::npos) << nom;
    // The failure ends F7 before lpstat is even asked for a printer.
    EXPECT_TRUE(lanceur.appels.empty());
}

}  // namespace
