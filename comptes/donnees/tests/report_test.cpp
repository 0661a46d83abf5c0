#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "comptes/tests/essais_comptes.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

constexpr std::size_t T = TAILLE_OPERATION;

TEST(ArchiveAnnee, CinqCentVingtEnregistrementsDontLAnnee93) {
    SEANCE s("ABC");
    const std::string compte = essais::Compte(520, [](int j) { return j <= 150 ? "93" : "94"; });
    Ecrit_fichier("ABC.$1", compte);
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);

    EXPECT_EQ(Contenu("93.$1"), compte.substr(0, 150 * T));  // le report d'avant le versement
    double somme = 100.0;
    for (int j = 2; j <= 150; ++j) somme += 1.25 * j;
    EXPECT_EQ(Operation(1).Montant(), somme);
    EXPECT_EQ(Operation(1).date.Texte(), "15/06/93");
    EXPECT_EQ(Operation(1).categorie.Texte(), "Report");
    EXPECT_EQ(essais::Octets(Operation(2)), compte.substr(150 * T, T));     // enregistrement 151
    EXPECT_EQ(essais::Octets(Operation(351)), compte.substr(499 * T, T));   // 500
    EXPECT_EQ(essais::Octets(Operation(352)), compte.substr(500 * T, T));   // 501
    EXPECT_EQ(essais::Octets(Operation(371)), compte.substr(519 * T, T));   // 520
    EXPECT_EQ(registre.nombre, 371);
    EXPECT_EQ(Contenu("ABC.$1"), compte);  // rien n'est sauvé avant Sauve_compte

    // Rouvert sans sauver : la même archive ; sauvé puis rouvert : plus d'archive.
    fs::remove("93.$1");
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Contenu("93.$1"), compte.substr(0, 150 * T));
    ASSERT_EQ(s.Execute([] { Sauve_compte(); }), 0);
    fs::remove("93.$1");
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(registre.nombre, 371);
    EXPECT_FALSE(fs::exists("93.$1"));
}

TEST(ArchiveAnnee, TailleDuFichierEtIssue) {
    struct CAS {
        const char* nom;
        int enregistrements;
        int derniere_annee_93;  // les suivants sont de 94
        int statut;
        int nombre;
        bool archive;
    };
    const CAS cas[] = {
        {"500 exactement", 500, 150, 0, 500, false},
        {"une seule année, 550", 550, 550, 0, 550, false},
        {"une seule année, 600", 600, 600, 0, 600, false},
        {"une seule année, 601", 601, 601, CODE_REGISTRE_PLEIN, 0, false},
        {"reste 600 après archive", 649, 50, 0, 600, true},
        {"reste 601 après archive", 650, 50, CODE_REGISTRE_PLEIN, 0, false},
        // L'année ne change qu'au-delà de 500 : trop tard pour une coupure.
        {"année changée au 501e", 510, 500, 0, 510, false},
        {"année changée au 502e", 510, 501, 0, 510, false},
        {"année changée au 551e", 560, 550, 0, 560, false},
    };
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        const std::string compte = essais::Compte(c.enregistrements, [&](int j) { return j <= c.derniere_annee_93 ? "93" : "94"; });
        Ecrit_fichier("ABC.$1", compte);
        EXPECT_EQ(s.Execute([] { Charge_compte(1); }), c.statut) << c.nom;
        if (c.statut == 0) {
            EXPECT_EQ(registre.nombre, c.nombre) << c.nom;
            EXPECT_EQ(essais::Octets(Operation(c.nombre)), compte.substr((c.enregistrements - 1) * T, T)) << c.nom;
        }
        EXPECT_EQ(fs::exists("93.$1"), c.archive) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1"), compte) << c.nom;
        if (c.statut) {
            EXPECT_NE(s.simule.rapport_de_fin.find("600"), std::string::npos) << c.nom;
        }
    }
}

TEST(ArchiveAnnee, SuiviDeLAnnee) {
    SEANCE s("ABC");
    Operation(2).date.Fixe("01/02/93");
    Operation(3).date.Fixe("01/03/93");
    Operation(4).date.Fixe("01/01/94");
    Operation(5).date.Fixe("01/01/95");
    std::int16_t coupure = 0;
    for (int i = 2; i <= 5; ++i) Suit_annee(i, coupure);
    EXPECT_EQ(coupure, 3);  // trouvée une fois, pas déplacée par 95
    EXPECT_EQ(Nom_archive("93", 10), "93.$10");
}

// Case à case et d'une passe, la coupure que dit la définition : dates de longueurs 0 à 255
// (au-delà de 8 lue comme 8), mêmes octets sous une autre longueur, années d'un caractère.
TEST(ArchiveAnnee, LaCoupureCaseACaseEtDUnePasseSuitLaDefinition) {
    SEANCE s("ABC");
    std::mt19937 hasard(27);
    const char* dates[] = {"01/01/93", "01/01/94", "01/01/9", "01/01/", "01/01/939"};
    const std::uint8_t longueurs[] = {0, 6, 7, 8, 9, 255};
    for (int essai = 0; essai < 300; ++essai) {
        const int dernier = 2 + static_cast<int>(hasard() % 40);
        for (int i = 1; i <= dernier; ++i) {
            // Le plus souvent la même date que la case 2, pour que la coupure tombe loin.
            Operation(i).date.Fixe(hasard() % 8 != 0 ? dates[0] : dates[hasard() % 5]);
            if (hasard() % 8 == 0) Operation(i).date.longueur = longueurs[hasard() % 6];
        }
        // Ce que dit la définition : la case avant la première dont l'année lue diffère.
        int attendue = 0;
        for (int i = 3; i <= dernier && attendue == 0; ++i)
            if (Operation(i).Annee() != Operation(2).Annee()) attendue = i - 1;
        std::int16_t coupure = 0;
        for (int i = 1; i <= dernier; ++i) Suit_annee(i, coupure);
        EXPECT_EQ(coupure, attendue) << "essai " << essai;
        EXPECT_EQ(Coupure_jusqu_a(dernier), attendue) << "essai " << essai;
    }
}

}  // namespace
