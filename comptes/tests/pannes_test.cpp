/*
 * Checks what is left on disk when a write of an account, a name list or a yearly archive fails.
 * Each test lays down its files, sets a DISQUE_PIEGE over pc::Disque() to choose where writing
 * breaks, then runs program steps through SEANCE::Execute. It compares the returned status, file
 * contents, folder listing and final report with what is expected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "comptes/tests/essais_comptes.h"
#include "pc/tests/disque_piege.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

std::string Annee_93(int) { return "93"; }

// Une sauvegarde qui échoue, où que ce soit, laisse le compte tel qu'il était
// et une copie de secours entière : l'ancienne, ou l'ancien compte si la copie
// avait été menée à bout.
TEST(Pannes, UneSauvegardeQuiEchoueNeLaisseRienDeTronque) {
    // Twenty operations take 1500 bytes, so 75 each; the older copy, with three, differs from it
    // and shows whether it was replaced.
    const std::string ancien = essais::Compte(20, Annee_93);        // 1500 octets
    const std::string ancienne_copie = essais::Compte(3, Annee_93);
    struct CAS {
        const char* nom;
        std::int64_t octets_avant_panne;
        bool defaut;
        int synchronise;
        bool lecture_seule;
        int statut;
        bool copie_faite;
    };
    // One byte budget covers the copy and then the account: 1000 stops inside the 1500-byte copy,
    // while 1500 + 700 completes it and stops 700 bytes into the account. The rows with -1 fail
    // for another reason.
    const CAS cas[] = {
        {"disque plein pendant la copie", 1000, false, 0, false, pc::DOS_ECRITURE_COURTE, false},
        {"disque plein pendant le compte", 1500 + 700, false, 0, false, pc::DOS_ECRITURE_COURTE, true},
        {"défaut au milieu du compte", 1500 + 740, true, 0, false, pc::DOS_DEFAUT_ECRITURE, true},
        {"mise sur disque refusée", -1, false, pc::DOS_ECRITURE_COURTE, false, pc::DOS_ECRITURE_COURTE, false},
        {"compte en lecture seule", -1, false, 0, true, pc::DOS_ACCES_REFUSE, false},
    };
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        Ecrit_fichier("ABC.$1", ancien);
        Ecrit_fichier("ABC.$1s", ancienne_copie);
        if (c.lecture_seule) fs::permissions("ABC.$1", fs::perms::owner_read);
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.octets_avant_panne = c.octets_avant_panne;
        piege.defaut_plutot_que_plein = c.defaut;
        piege.code_synchronise = c.synchronise;
        const int statut = s.Execute([] {
            Charge_compte(1);
            // Without this change, a completed save could not be told from an untouched account.
            Operation(5).tiers.Fixe("Nouveau");
            Sauve_compte();
        });
        EXPECT_EQ(statut, c.statut) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1"), ancien) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1s"), c.copie_faite ? ancien : ancienne_copie) << c.nom;
        // The exact list also proves that no temporary file stays behind.
        EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1", "ABC.$1s"})) << c.nom;
        // This also matches a report naming ABC.$1s, since the account's name begins the copy's.
        EXPECT_NE(s.simule.rapport_de_fin.find("ABC.$1"), std::string::npos) << c.nom;
    }
}

TEST(Pannes, DisquePleinPourLesNomsEtPourLArchive) {
    SEANCE s("ABC");
    // A name record is 9 bytes: the length, then eight characters padded with zeros. The explicit
    // size keeps those zeros.
    const std::string noms = std::string("\x02" "Un\0\0\0\0\0\0", 9);
    Ecrit_fichier("ABC.bib", noms);
    const std::string compte = essais::Compte(501, [](int j) { return j <= 10 ? "93" : "94"; });
    Ecrit_fichier("ABC.$1", compte);
    Ecrit_fichier("93.$1", "archive précédente");
    essais::DISQUE_PIEGE piege(pc::Disque());
    // The budget runs across the Execute calls: 2 names take 18 bytes, then 10 names need 90, and
    // 108 exceeds 100.
    piege.octets_avant_panne = 100;
    EXPECT_EQ(s.Execute([] {
        Lit_noms();
        liste.nb_comptes = 2;
        liste.noms[1] = "Deux";
        Ecrit_noms();
    }), 0);  // 18 octets passent
    EXPECT_EQ(s.Execute([] {
        liste.nb_comptes = 10;
        Ecrit_noms();
    }), pc::DOS_ECRITURE_COURTE);
    // The literal is split because D is a hexadecimal digit and would otherwise join the \x04
    // escape.
    EXPECT_EQ(Contenu("ABC.bib"), noms + std::string("\x04" "Deux\0\0\0\0", 9));
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), pc::DOS_ECRITURE_COURTE);
    EXPECT_EQ(Contenu("93.$1"), "archive précédente");
    EXPECT_EQ(s.simule.rapport_de_fin, pc::Cp437("Erreur 101 (écriture incomplète, disque plein) sur le fichier 93.$1"));
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"93.$1", "ABC.$1", "ABC.bib"}));
}

}  // namespace
