/*
 * Drives loading and saving of accounts and of the list of account names through real files,
 * comparing the bytes left on disk with those expected. Each test opens a SEANCE for a user, lays
 * down files by hand, then runs the calls inside Execute, whose return value is the program's exit
 * status. The globals registre, liste and etat_fichier outlive that run, so the assertions read
 * them afterwards. Charge_compte fills the registry and sets the current account, on which
 * Sauve_compte then relies. An operation takes 75 bytes on disk and a name takes 9.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "comptes/tests/essais_comptes.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::Enregistrement;
using essais::SEANCE;

// An empty file is a valid account with no operation, whereas a missing one gives a registry
// holding a single "Report" operation. Only sans_fichier records that nothing on disk stands
// behind it.
TEST(ChargeCompte, FichierVideEtFichierAbsent) {
    SEANCE s("ABC");
    Ecrit_fichier("ABC.$2", "");
    EXPECT_EQ(s.Execute([] { Charge_compte(2); }), 0);
    EXPECT_EQ(registre.nombre, 0);
    EXPECT_EQ(liste.compte, 2);
    // Listé sans fichier (jamais sauvé, coupure) : un compte neuf, rien d'écrit.
    EXPECT_EQ(s.Execute([] { Charge_compte(4); }), 0);
    EXPECT_EQ(s.simule.rapport_de_fin, "");
    EXPECT_EQ(registre.nombre, 1);
    EXPECT_EQ(Operation(1).categorie.Texte(), "Report");
    EXPECT_EQ(liste.compte, 4);
    EXPECT_TRUE(etat_fichier.sans_fichier);
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$2"}));
}

// Two whole records make 150 bytes, so the 151st starts a third that cannot be completed. The
// second must already be in the registry when the program stops.
TEST(ChargeCompte, EnregistrementIncompletArreteApresDeuxLectures) {
    SEANCE s("ABC");
    const std::string deux = Enregistrement(1.0, "01/01/93", "Report") + Enregistrement(2.5, "02/01/93");
    Ecrit_fichier("ABC.$1", deux + "x");  // 151 octets
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), 100);
    EXPECT_EQ(essais::Octets(Operation(2)), deux.substr(75));
    EXPECT_NE(s.simule.rapport_de_fin.find("100"), std::string::npos);
    EXPECT_NE(s.simule.rapport_de_fin.find("ABC.$1"), std::string::npos);
}

TEST(ChargeCompte, UneLongueurTropGrandeEstRameneeALaCapacite) {
    SEANCE s("ABC");
    std::string octets = Enregistrement(1.0, "01/01/93", "Report");
    // Byte 37 is the length that precedes the text of tiers. Here it claims 255 characters, and
    // taken as it stands it would run past the field into what follows.
    octets[37] = '\xFF';  // tiers : capacité 20
    Ecrit_fichier("ABC.$1", octets);
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Operation(1).tiers.longueur, 20);
    EXPECT_EQ(Operation(1).notes.Texte(), "");
}

// Au-delà du compteur, rien ne reste d'un compte ouvert avant, plus long, ni d'un
// enregistrement incomplet : toutes les cases jusqu'à 600 sont vides.
TEST(ChargeCompte, UnCompteApresUnAutreNeGardeRienDuPrecedent) {
    struct CAS {
        int avant, apres;
    };
    // The pairs cover a shorter account, an empty one, a full registry before a small account, a
    // longer account and an equal one.
    const CAS cas[] = {{40, 5}, {40, 0}, {600, 3}, {3, 40}, {5, 5}};
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        Ecrit_fichier("ABC.$1", essais::Compte(c.avant, "93"));
        Ecrit_fichier("ABC.$2", c.apres == 0 ? std::string() : essais::Compte(c.apres, "93"));
        // Both loads belong to the same run, so the second finds the registry as the first filled
        // it.
        EXPECT_EQ(s.Execute([] {
            Charge_compte(1);
            Charge_compte(2);
        }), 0);
        ASSERT_EQ(registre.nombre, c.apres);
        OPERATION vide;
        Vide(vide);
        int restes = 0;
        // Whole records are compared, not just their texts, so characters left beyond a length
        // byte count too. For 40 then 5, cases 6 to 600 are checked.
        for (int j = c.apres + 1; j <= MAX_OPERATIONS; ++j) restes += essais::Octets(Operation(j)) != essais::Octets(vide);
        EXPECT_EQ(restes, 0) << c.avant << " puis " << c.apres << " opérations";
    }
}

TEST(ChargeCompte, FichiersCopiesDUneDisquetteEnCapitales) {
    SEANCE s("abc");
    // The literal is split after \x07 because the C of Courant is a hexadecimal digit and would
    // join the escape. The explicit size of 18 keeps the zero bytes that pad each name to 9.
    Ecrit_fichier("ABC.BIB", std::string("\x07" "Courant\0" "\x06" "Livret\0\0", 18));
    const std::string compte = essais::Compte(3, "93");
    Ecrit_fichier("ABC.$1", compte);
    EXPECT_EQ(s.Execute([] {
        Lit_noms();
        Charge_compte(1);
        Sauve_compte();
    }), 0);
    EXPECT_EQ(liste.nb_comptes, 2);
    EXPECT_EQ(liste.noms[0], "Courant");
    EXPECT_EQ(liste.noms[1], "Livret");
    EXPECT_EQ(registre.nombre, 3);
    // Ouvrir puis sauver sans rien changer rend les mêmes octets, au même nom.
    EXPECT_EQ(Contenu("ABC.$1"), compte);
    EXPECT_FALSE(fs::exists("abc.$1"));
}

TEST(SauveCompte, LAncienFichierPasseEnSecoursEtLeRegistreLeRemplace) {
    SEANCE s("ABC");
    const std::string ancien = essais::Compte(4, "93");
    Ecrit_fichier("ABC.$3", ancien);
    EXPECT_EQ(s.Execute([] {
        Charge_compte(3);
        Operation(2).tiers.Fixe("Martin");
        // Sauve_compte writes only as many operations as the counter says: operations 3 and 4 drop
        // out of the new file but remain in the backup.
        registre.nombre = 2;
        Sauve_compte();
    }), 0);
    EXPECT_EQ(Contenu("ABC.$3s"), ancien);
    EXPECT_EQ(Contenu("ABC.$3"), essais::Octets(Operation(1)) + essais::Octets(Operation(2)));
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$3", "ABC.$3s"}));
}

TEST(SauveCompte, UnCompteNeufNaPasDeCopieDeSecours) {
    SEANCE s("ABC");
    s.simule.Fixe_instant({1998, 7, 14, 2, 0});
    EXPECT_EQ(s.Execute([] {
        // No account is loaded here, so the number must be set by hand before saving: it gives the
        // file its name, ABC.$10.
        liste.compte = 10;
        Nouveau_compte();
        Sauve_compte();
    }), 0);
    EXPECT_EQ(registre.nombre, 1);
    EXPECT_EQ(Operation(1).date.Texte(), "14/07/98");
    EXPECT_EQ(Operation(1).categorie.Texte(), "Report");
    EXPECT_EQ(Texte_montant(Operation(1).Montant()), "     0.00");
    EXPECT_EQ(Operation(1).Marque(), ' ');
    EXPECT_EQ(Contenu("ABC.$10"), Enregistrement(0.0, "14/07/98", "Report"));
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$10"}));
}

// Lecture seule : un registre inchangé n'écrit rien et ne s'arrête pas ; changé,
// il va en sauvetage et l'arrêt le dit.
TEST(SauveCompte, UnFichierDeCompteEnLectureSeuleNestPasRemplace) {
    SEANCE s("ABC");
    essais::DOSSIER_ETAT etat;
    const std::string ancien = essais::Compte(2, "93");
    Ecrit_fichier("ABC.$1", ancien);
    fs::permissions("ABC.$1", fs::perms::owner_read);
    EXPECT_EQ(s.Execute([] {
        Charge_compte(1);
        Sauve_compte();
    }), 0);
    EXPECT_TRUE(etat_fichier.lecture_seule);
    EXPECT_TRUE(etat.Sauvetages().empty());
    EXPECT_EQ(s.Execute([] {
        Charge_compte(1);
        Operation(2).tiers.Fixe("Nouveau");
        Sauve_compte();
    }), 5);
    EXPECT_EQ(Contenu("ABC.$1"), ancien);
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1"}));
    const auto sauvetages = etat.Sauvetages();
    ASSERT_EQ(sauvetages.size(), 1u);
    EXPECT_EQ(s.simule.rapport_de_fin, pc::Cp437("Erreur 5 (accès refusé) sur le fichier ABC.$1 ; registre sauvé dans ") +
                                           sauvetages[0].string());
    // Only bytes 112 to 119 may differ: the length 7 at 75 + 37, then the seven letters from 113.
    // Whatever followed them in the field must stay as it was.
    std::string attendu = ancien;
    attendu[75 + 37] = 7;
    std::string("Nouveau").copy(&attendu[75 + 38], 7);
    EXPECT_EQ(Contenu(sauvetages[0]), attendu);
}

TEST(Noms, EcritsPuisRelusEnEnregistrementsDeNeufOctets) {
    SEANCE s("ABC");
    EXPECT_EQ(s.Execute([] {
        liste.nb_comptes = 2;
        liste.noms[0] = "Ch\x8Aques";  // Chèques
        liste.noms[1] = "Epargne-logement";  // coupé à 8
        Ecrit_noms();
        // Emptying the names in memory ensures that those checked below come from the file.
        liste.noms = {};
        Lit_noms();
    }), 0);
    EXPECT_EQ(Contenu("ABC.bib"), std::string("\x07" "Ch\x8Aques\0" "\x08" "Epargne-", 18));
    EXPECT_EQ(liste.nb_comptes, 2);
    EXPECT_EQ(liste.noms[0], "Ch\x8Aques");
    EXPECT_EQ(liste.noms[1], "Epargne-");
}

TEST(Noms, AuPlusDixSontLusEtUnReliquatArrete) {
    SEANCE s("ABC");
    std::string douze;
    // Each record is a length of 2, two letters and six zeros. The tenth name is therefore 'A' +
    // 10 followed by x, that is "Kx", and the last two records are ignored without an error.
    for (int k = 1; k <= 12; ++k) douze += std::string("\x02") + static_cast<char>('A' + k) + "x" + std::string(6, '\0');
    Ecrit_fichier("ABC.bib", douze);
    EXPECT_EQ(s.Execute(Lit_noms), 0);
    EXPECT_EQ(liste.nb_comptes, 10);
    EXPECT_EQ(liste.noms[9], "Kx");
    // 13 bytes are one whole name and 4 bytes of a second.
    Ecrit_fichier("ABC.bib", douze.substr(0, 13));
    EXPECT_EQ(s.Execute(Lit_noms), 100);
}

TEST(Noms, UnUsagerNeDesigneJamaisUnAutreDossier) {
    for (const char* nom : {"a/b", "..\\x", "/tmp"}) EXPECT_FALSE(Usager_acceptable(nom)) << nom;
    EXPECT_FALSE(Usager_acceptable(std::string("a\0", 2)));
    // ".." is accepted because the name is always followed by an extension: "...$1" is an ordinary
    // file name, not the parent folder.
    for (const char* nom : {"ABC", "ren\x82", "..", "a.b"}) EXPECT_TRUE(Usager_acceptable(nom)) << nom;
    // Passé quand même, le nom est refusé par la couche des fichiers.
    SEANCE s("../ABC");
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), 3);
}

}  // namespace
