// F7 : le relevé PDF, relu par pdfinfo et pdftotext ; l'imprimante de l'hôte
// est un faux lanceur qui répond comme lpstat et lp.
#include <gtest/gtest.h>

#include "comptes/imprime.h"
#include "comptes/releve.h"
#include "comptes/tests/session.h"
#include "pc/processus.h"
#include "pc/tests/disque_piege.h"

namespace {

using namespace essais;

class FAUX_LANCEUR : public pc::LANCEUR {
public:
    int Lance(const std::vector<std::string>& arguments, std::string& sortie) override {
        // Recorded before the answer is chosen, so a refused lp counts as a call too.
        appels.push_back(arguments);
        if (arguments[0] == "lpstat") {
            sortie = imprimante.empty() ? "lpstat: No system default destination\n"
                                        : "system default destination: " + imprimante + "\n";
            return imprimante.empty() ? 1 : 0;
        }
        // Reached for any command other than lpstat; the text is the same whether statut_lp
        // accepts or refuses.
        sortie = "request id is " + imprimante + "-1 (1 file(s))\n";
        return statut_lp;
    }
    std::string imprimante;
    int statut_lp = 0;
    std::vector<std::vector<std::string>> appels;
};

// Le faux lanceur le temps d'un essai ; les outils de relecture passent par le vrai.
struct AVEC_LANCEUR {
    // The launcher is only pointed to, so it must outlive this object; in F7 it is a member of the
    // fixture.
    explicit AVEC_LANCEUR(pc::LANCEUR* l) { pc::Installe_lanceur(l); }
    ~AVEC_LANCEUR() { pc::Installe_lanceur(nullptr); }
};

std::string Sortie_de(const std::vector<std::string>& arguments) {
    std::string sortie;
    // Goes through whichever launcher is installed, so call it only after F7 has returned, or the
    // fake would answer in place of the PDF tools.
    EXPECT_EQ(pc::Lanceur().Lance(arguments, sortie), 0) << arguments[0] << " : " << sortie;
    return sortie;
}

class RELEVE : public ::testing::Test {
protected:
    void SetUp() override {
        // The user and the Courant account have to exist before Entre opens them.
        s.Usager_existant("abc", {"Courant"});
        s.Entre("abc");
    }
    // Call it before F7, which is what actually runs the program on these operations.
    void Compte(const std::vector<comptes::OPERATION>& ops) { s.Compte_existant("abc.$1", ops); }
    // F7 tapé sous le faux lanceur.
    int F7(std::initializer_list<std::uint16_t> suite = {}) {
        s.Touche(F(7));
        for (auto t : suite) s.Touche(t);
        // Local to F7, so the real launcher returns as soon as the run ends.
        AVEC_LANCEUR avec(&lanceur);
        lanceur.appels.clear();  // chaque Lance rejoue tout le script
        return s.Lance();
    }
    // Le texte du PDF, chaque suite de blancs réduite à un seul.
    std::string Texte_pdf() {
        std::string texte;
        // Runs of spaces vary with the column widths; merging them lets the tests search for
        // "Banque @ 200.00" without knowing the layout.
        for (char c : Sortie_de({"pdftotext", "-layout", (s.dossier.chemin / NOM).string(), "-"}))
            if (c != ' ' || texte.empty() || texte.back() != ' ') texte += c;
        return texte;
    }
    int Appels_lp() const {
        int n = 0;
        // The comparison counts as 1 or 0, so lpstat calls add nothing.
        for (const auto& a : lanceur.appels) n += a[0] == "lp";
        return n;
    }
    // Must agree with the simulated date, 14/07/1998, and with the user and account names.
    static constexpr const char* NOM = "abc-Courant-19980714.pdf";
    FAUX_LANCEUR lanceur;
    SESSION s;
};

TEST_F(RELEVE, LeRelevePdfPorteTitreTiersMarquesSoldesEtNumerosDePage) {
    // One operation of each kind: @ counts in Banque (100 + 30 = 130), X in Carte (50), and the
    // unmarked 20 only in Net (200).
    Compte({Op("01/01/98", 100, "Report", '@'), Op("02/01/98", 50, "Loyer", 'X', pc::Cp437("Régie Dupré").c_str()),
            Op("03/02/98", 20, "", ' ', "Boulangerie"), Op("04/02/98", 30, "Loyer", '@', "Banque")});
    EXPECT_EQ(F7(), -1);
    ASSERT_TRUE(s.Existe(NOM));
    EXPECT_EQ(s.Cases(2, 25, 39), "Relevé écrit : abc-Courant-19980714.pdf");
    const std::string info = Sortie_de({"pdfinfo", (s.dossier.chemin / NOM).string()});
    // The line break after the 1 keeps a count such as 10 from matching.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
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

TEST_F(RELEVE, UnLongCompteTientSurPlusieursPagesNumerotees) {
    std::vector<comptes::OPERATION> ops;
    // Amounts of 1 make the net balance equal the number of operations, so a lost or doubled row
    // would show in the 150.00 expected below.
    for (int j = 1; j <= 150; ++j) ops.push_back(Op("01/01/98", 1, "", ' ', ("Tiers " + std::to_string(j)).c_str()));
    Compte(ops);
    EXPECT_EQ(F7(), -1);
    const std::string info = Sortie_de({"pdfinfo", (s.dossier.chemin / NOM).string()});
    // Adding Lignes_par_page() - 1 before dividing counts a partly filled last page: with 60 lines
    // a page, (154 + 59) / 60 gives 3.
    const int pages = (150 + 1 + 3 + comptes::Lignes_par_page() - 1) / comptes::Lignes_par_page();
    ASSERT_GE(pages, 3);
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    const std::string texte = Texte_pdf();
    EXPECT_NE(texte.find("Tiers 150"), std::string::npos);
    // The last page must carry the total as its own number, for example "Page 3 / 3".
    EXPECT_NE(texte.find("Page " + std::to_string(pages) + " / " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(texte.find("Solde Net = 150.00"), std::string::npos);
}

TEST_F(RELEVE, AvecUneImprimanteLaQuestionPuisLpSansInterpreteur) {
    Compte({Op("01/01/98", 100, "Report")});
    lanceur.imprimante = "Bureau";
    // No answer is queued, so the run ends with the question still on screen.
    EXPECT_EQ(F7(), -1);
    EXPECT_EQ(s.Cases(1, 25, 61), " abc-Courant-19980714.pdf écrit. Imprimer sur Bureau (O/N) ? ");
    EXPECT_EQ(F7({bios::Caractere('n')}), -1);
    EXPECT_EQ(s.Cases(2, 25, 39), "Relevé écrit : abc-Courant-19980714.pdf");
    // Declining leaves the PDF in place, as the message says, and sends nothing.
    EXPECT_EQ(Appels_lp(), 0);

    // The x is neither yes nor no: the question stays open and the o that follows is what sends
    // the file.
    EXPECT_EQ(F7({bios::Caractere('x'), bios::Caractere('o')}), -1);
    EXPECT_EQ(Appels_lp(), 1);
    // The arguments form a list, with no shell to split them, and the leading "./" keeps a file
    // name starting with a dash from being read as an option.
    EXPECT_EQ(lanceur.appels.back(), (std::vector<std::string>{"lp", "-d", "Bureau", "./abc-Courant-19980714.pdf"}));
    EXPECT_EQ(s.Cases(2, 25, 41), "abc-Courant-19980714.pdf envoyé à Bureau ");
    // La touche suivante rend la ligne d'état.
    s.Touche(bios::HAUT);
    EXPECT_EQ(F7({bios::Caractere('o')}), -1);

    lanceur.statut_lp = 1;
    EXPECT_EQ(F7({bios::Caractere('O')}), -1);
    // Only the first 30 cells are compared, which cuts the text just before the end of "statut".
    EXPECT_EQ(s.Cases(2, 25, 30), "Impression refusée (lp : statu");
    // The replay sends the earlier answers again, and statut_lp now refuses them all, so the bells
    // are compared with the number of lp calls rather than with 1.
    EXPECT_EQ(s.simule->sonneries, Appels_lp());  // chaque envoi refusé sonne
}

TEST(Releve, LeNomDuFichierNeGardeQueCeQuiVaDansUnNom) {
    const pc::DATE_DOS jour{2026, 12, 3, 4};
    struct CAS {
        const char *usager, *compte, *nom;
    } cas[] = {{"abc", "Courant", "abc-Courant-20261203.pdf"},
               {"../x", "a/b c", "___x-a_b_c-20261203.pdf"},
               {"élève", "Épargne", "élève-Épargne-20261203.pdf"},
               {"", "*?:", "-___-20261203.pdf"}};
    // The names are passed in page 437 and the result is turned back to UTF-8 for comparison,
    // which shows that É and è survive.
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
    // The name is found whatever the language of the sentence, but a non-zero status, a sentence
    // without a colon or an error message gives an empty name.
    for (const CAS& c : cas) EXPECT_EQ(comptes::Imprimante_de(c.statut, c.sortie), c.imprimante) << c.sortie;
}

TEST_F(RELEVE, UnDisquePleinLeDitSansArreterLeProgrammeNiLaisserDeFichier) {
    Compte({Op("01/01/98", 100, "Report")});
    essais::DISQUE_PIEGE piege(pc::Disque());
    // No byte gets through, so the very first write of the statement fails.
    piege.octets_avant_panne = 0;
    EXPECT_EQ(F7(), -1);  // le programme attend toujours ses touches
    EXPECT_EQ(s.Cases(2, 25, 66), "Erreur 101 (écriture incomplète, disque plein) : relevé non écrit ");
    EXPECT_EQ(s.simule->sonneries, 1);
    // The full listing, sorted, is compared: a leftover under any name, even a temporary one,
    // would fail here.
    EXPECT_EQ(Fichiers_du_dossier(), (std::vector<std::string>{"abc.$1", "abc.bib"}));
    EXPECT_TRUE(lanceur.appels.empty());
}

}  // namespace
