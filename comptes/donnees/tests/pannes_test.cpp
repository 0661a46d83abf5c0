/*
 * Puts the saving and loading of accounts in front of a failing disk and checks what remains:
 * files in the folder, rescue files, exit status and end report. A test opens a session, writes
 * the starting files, usually lays a trap over the current disk, then runs the action through
 * Execute, whose result is the status that the program ended with. The folder is read back
 * afterwards and compared byte for byte. The files must be in place before Charge_compte, and the
 * trap must be set before the run that it is to spoil.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include "comptes/tests/dans_un_fils.h"
#include "comptes/tests/essais_comptes.h"
#include "pc/tests/disque_piege.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

// Une sauvegarde qui échoue, où que ce soit, laisse le compte et sa copie de
// secours tels qu'ils étaient, octet pour octet ; le registre de la séance est
// entier dans le fichier de sauvetage que le rapport nomme.
TEST(Pannes, UneSauvegardeQuiEchoueNeLaisseRienDeTronque) {
    // The account and its copy differ in length, 20 records of 75 bytes against 3 (225 bytes), so
    // one left in the place of the other would show in the comparisons below.
    const std::string ancien = essais::Compte(20, "93");        // 1500 octets
    const std::string ancienne_copie = essais::Compte(3, "93");
    struct CAS {
        const char* nom;
        // The budget runs over both files of a save. The copy takes the first 1500 bytes, so 1000
        // breaks inside the copy, while 1500 + 700 breaks 700 bytes into the account, in its tenth
        // record (9 × 75 = 675). The cases with -1 fail for another reason than the byte count.
        std::int64_t octets_avant_panne;
        // Chooses which error the exhausted budget gives: a write fault when true, a short write
        // when false.
        bool defaut;
        int synchronise;
        bool lecture_seule;
        int statut;
        // The name that the report must give. When the flush is refused it is the copy, since that
        // file is written first.
        const char* fichier_en_echec;
    };
    // La copie de secours (l'ancien compte) s'écrit d'abord, le registre ensuite.
    const CAS cas[] = {
        {"disque plein pendant la copie", 1000, false, 0, false, pc::DOS_ECRITURE_COURTE, "ABC.$1s"},
        {"disque plein pendant le compte", 1500 + 700, false, 0, false, pc::DOS_ECRITURE_COURTE, "ABC.$1"},
        {"défaut au milieu du compte", 1500 + 740, true, 0, false, pc::DOS_DEFAUT_ECRITURE, "ABC.$1"},
        {"mise sur disque refusée", -1, false, pc::DOS_ECRITURE_COURTE, false, pc::DOS_ECRITURE_COURTE, "ABC.$1s"},
        {"compte en lecture seule", -1, false, 0, true, pc::DOS_ACCES_REFUSE, "ABC.$1"},
    };
    // The checks want exactly two files in the folder and one rescue file, so the session, the
    // state folder and the trap are built anew for each case.
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        essais::DOSSIER_ETAT etat;
        Ecrit_fichier("ABC.$1", ancien);
        Ecrit_fichier("ABC.$1s", ancienne_copie);
        // Only the owner's read bit is left: the load must still succeed, and the refusal must
        // come from the save.
        if (c.lecture_seule) fs::permissions("ABC.$1", fs::perms::owner_read);
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.octets_avant_panne = c.octets_avant_panne;
        piege.defaut_plutot_que_plein = c.defaut;
        piege.code_synchronise = c.synchronise;
        std::string registre_de_la_seance;
        const int statut = s.Execute([&] {
            Charge_compte(1);
            Operation(5).tiers.Fixe("Nouveau");
            // Taken after the change to operation 5 and before the save, so the rescue file must
            // hold the unsaved edit. Only the first registre.nombre records count, not the whole
            // array.
            registre_de_la_seance = essais::Octets(std::vector<OPERATION>(
                registre.operations.begin(), registre.operations.begin() + registre.nombre));
            Sauve_compte();
        });
        EXPECT_EQ(statut, c.statut) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1"), ancien) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1s"), ancienne_copie) << c.nom;
        // The exact list also proves that no temporary file or lock stays behind.
        EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1", "ABC.$1s"})) << c.nom;
        const auto sauvetages = etat.Sauvetages();
        ASSERT_EQ(sauvetages.size(), 1u) << c.nom;
        EXPECT_EQ(Contenu(sauvetages[0]), registre_de_la_seance) << c.nom;
        // A search with rfind from position 0 can match only at the start, so a result of 0 means
        // "begins with". The same idiom serves for the reports.
        EXPECT_EQ(sauvetages[0].filename().string().rfind("ABC.$1.", 0), 0u) << c.nom;
        EXPECT_EQ(s.simule.rapport_de_fin.rfind("Erreur " + std::to_string(c.statut) + " (", 0), 0u) << c.nom;
        // The text stops before the accented letter, because the report is in code page 437 and
        // this source is not.
        EXPECT_NE(s.simule.rapport_de_fin.find(std::string("sur le fichier ") + c.fichier_en_echec + " ; registre sauv"),
                  std::string::npos) << c.nom << " : " << s.simule.rapport_de_fin;
        EXPECT_NE(s.simule.rapport_de_fin.find(sauvetages[0].string()), std::string::npos) << c.nom;
    }
}

// Le compte qui ne peut pas prendre sa place après sa copie (renommage en
// échec) : la copie est remise comme avant, ou retirée si elle n'existait pas ;
// qu'elle ait été gardée par un échange de noms ou par un second nom.
TEST(Pannes, LaCopieEtLeCompteChangentEnsembleOuPasDuTout) {
    const std::string ancien = essais::Compte(20, "93"), ancienne_copie = essais::Compte(3, "93");
    // Four combinations: both ways of keeping the old copy, each with and without a copy to begin
    // with.
    for (bool sans_echange : {false, true})
    for (bool copie : {true, false}) {
        SCOPED_TRACE(std::string(sans_echange ? "sans échange" : "échange") + (copie ? ", copie" : ", sans copie"));
        SEANCE s("ABC");
        essais::DOSSIER_ETAT etat;
        Ecrit_fichier("ABC.$1", ancien);
        if (copie) Ecrit_fichier("ABC.$1s", ancienne_copie);
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.sans_echange = sans_echange;
        piege.code_remplace = pc::DOS_DEFAUT_ECRITURE;
        // Only the replacement of ABC.$1 fails. The copy has already been changed by then, so this
        // exercises the undoing of a step that had succeeded.
        piege.remplace_en_panne = "ABC.$1";
        EXPECT_EQ(s.Execute([] {
            Charge_compte(1);
            Operation(2).tiers.Fixe("Nouveau");
            Sauve_compte();
        }), pc::DOS_DEFAUT_ECRITURE);
        EXPECT_EQ(s.simule.rapport_de_fin.rfind(pc::Cp437("Erreur 29 (défaut d'écriture) sur le fichier ABC.$1 ;"), 0), 0u)
            << s.simule.rapport_de_fin;
        EXPECT_EQ(Contenu("ABC.$1"), ancien);
        if (copie) {
            EXPECT_EQ(Contenu("ABC.$1s"), ancienne_copie);
        }
        const std::vector<std::string> attendus = copie ? std::vector<std::string>{"ABC.$1", "ABC.$1s"}
                                                        : std::vector<std::string>{"ABC.$1"};
        // Without an earlier copy, this list is what shows that the new ABC.$1s was taken away
        // again.
        EXPECT_EQ(essais::Fichiers_du_dossier(), attendus);
        EXPECT_EQ(etat.Sauvetages().size(), 1u);
    }
}

// Réussie, par un échange de noms ou par un second nom : l'ancien compte devient la
// copie, le registre le compte, et rien d'autre ne reste dans le dossier.
TEST(Pannes, UneSauvegardeReussieRemplaceLaCopieSansReste) {
    const std::string ancien = essais::Compte(20, "93");
    for (bool sans_echange : {false, true}) {
        SCOPED_TRACE(sans_echange ? "sans échange" : "échange");
        SEANCE s("ABC");
        Ecrit_fichier("ABC.$1", ancien);
        Ecrit_fichier("ABC.$1s", essais::Compte(3, "93"));
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.sans_echange = sans_echange;
        std::string nouveau;
        s.Execute([&] {
            Charge_compte(1);
            Operation(2).tiers.Fixe("Nouveau");
            Sauve_compte();
            // Read between the save and Termine, so it shows what Sauve_compte alone has left on
            // the disk.
            nouveau = Contenu("ABC.$1");
            pc::Termine(0);
        });
        EXPECT_EQ(Contenu("ABC.$1s"), ancien);
        EXPECT_NE(nouveau, ancien);
        EXPECT_NE(nouveau.find("Nouveau"), std::string::npos);
        EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1", "ABC.$1s"}));
    }
}

// Plus une entrée libre sur le disque (ENOSPC dès la création) : le rapport dit
// « disque plein », pas « accès refusé ».
TEST(Pannes, UnDisqueSansPlaceEstDitPlein) {
    // Needs a real file system with no free entry, so the work is done in a child process on a
    // tiny tmpfs. The child returns an empty string when all went well, otherwise the text to
    // show.
    SEANCE s("ABC");
    essais::DOSSIER_ETAT etat;
    fs::create_directory("monte");
    const std::string bilan = essais::Dans_un_fils([]() -> std::string {
        // The child gets its own mount namespace, and the tree is made private before mounting;
        // otherwise the mount could spread to the rest of the system. Any refusal here leads to a
        // skipped test, not a failed one.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "monte", "tmpfs", 0, "size=1m,nr_inodes=8") != 0)
            return "sans montage";
        if (chdir("monte") != 0) return "chdir";
        Ecrit_fichier("ABC.$1", essais::Compte(3, "93"));
        // The mount has eight inodes, so a hundred empty files are sure to use up what the account
        // leaves; the later attempts are expected to fail quietly.
        for (int n = 0; n < 100; ++n) Ecrit_fichier("lest" + std::to_string(n), "");
        pc::simule::SIMULE simule;
        const int statut = pc::simule::Execute(simule, [] {
            Charge_compte(1);
            Operation(2).tiers.Fixe("Nouveau");
            Sauve_compte();
            pc::Termine(0);
        });
        if (statut != pc::DOS_DISQUE_PLEIN) return "statut " + std::to_string(statut) + " : " + simule.rapport_de_fin;
        return simule.rapport_de_fin.rfind(pc::Cp437("Erreur 39 (disque plein) sur le fichier ABC.$1s ; registre sauvé"), 0) == 0
                   ? ""
                   : simule.rapport_de_fin;
    });
    if (bilan == "sans montage") GTEST_SKIP() << "pas de montage permis ici (il faut root)";
    EXPECT_EQ(bilan, "");
    // Counted in the parent: the rescue file must lie outside the full mount and outlive the
    // child.
    EXPECT_EQ(etat.Sauvetages().size(), 1u);
}

// The byte budget is shared by the successive runs. Two names of 9 bytes use 18 of the 100; ten
// names need 90 more, and 108 is too many.
TEST(Pannes, DisquePleinPourLesNomsEtPourLArchive) {
    SEANCE s("ABC");
    const std::string noms = std::string("\x02" "Un\0\0\0\0\0\0", 9);
    Ecrit_fichier("ABC.bib", noms);
    // With 501 records and the year changing after the tenth, loading alone has to write an
    // archive of 750 bytes for year 93.
    const std::string compte = essais::Compte(501, [](int j) { return j <= 10 ? "93" : "94"; });
    Ecrit_fichier("ABC.$1", compte);
    Ecrit_fichier("93.$1", "archive précédente");
    essais::DISQUE_PIEGE piege(pc::Disque());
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
    // The two names from the first run are still there: the failed write of ten has not touched
    // the file.
    EXPECT_EQ(Contenu("ABC.bib"), noms + std::string("\x04" "Deux\0\0\0\0", 9));
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), pc::DOS_ECRITURE_COURTE);
    EXPECT_EQ(Contenu("93.$1"), "archive précédente");
    // Compared whole: after a failed load the report ends at the file name, with no mention of a
    // rescued register.
    EXPECT_EQ(s.simule.rapport_de_fin, pc::Cp437("Erreur 101 (écriture incomplète, disque plein) sur le fichier 93.$1"));
    // Rien d'autre que le verrou de l'archive, qui reste comme celui d'un usager.
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{".93.$1.verrou", "93.$1", "ABC.$1", "ABC.bib"}));
}

}  // namespace
