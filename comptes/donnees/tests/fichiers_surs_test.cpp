#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "comptes/tests/dans_un_fils.h"
#include "comptes/tests/essais_comptes.h"
#include "comptes/donnees/verrou_usager.h"
#include "pc/backends/simule/simule.h"
#include "pc/programme/programme.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

// Le compte 1 changé (tiers de l'opération 2 : "Nouveau") et sauvé, puis la liste
// réduite au seul compte "Courant".
void Change_et_sauve() {
    Charge_compte(1);
    Operation(2).tiers.Fixe("Nouveau");
    Sauve_compte();
    liste.nb_comptes = 1;
    liste.noms[0] = "Courant";
    Ecrit_noms();
}

// Un autre processus tient l'usager (abc ou ABC, c'est le même) : refusé, avec
// son numéro ; tué d'un SIGKILL, il ne laisse aucun verrou derrière lui.
TEST(VerrouUsager, UnAutreProcessusEstRefuseEtSonVerrouMeurtAvecLui) {
    SEANCE s("ABC");
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t autre = fork();
    ASSERT_GE(autre, 0);
    if (autre == 0) {
        long detenteur = 0;
        const char pris = Prend_usager("ABC", detenteur) ? 'o' : 'n';
        if (write(tube[1], &pris, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char pris = 0;
    ASSERT_EQ(read(tube[0], &pris, 1), 1);
    EXPECT_EQ(pris, 'o');
    long detenteur = 0;
    EXPECT_FALSE(Prend_usager("abc", detenteur));
    EXPECT_EQ(detenteur, autre);
    EXPECT_EQ(Texte_usager_tenu("abc", detenteur),
              pc::Cp437("Usager abc déjà ouvert ailleurs (processus ") + std::to_string(autre) + ")");
    EXPECT_TRUE(Prend_usager("XYZ", detenteur));  // un autre usager reste libre
    kill(autre, SIGKILL);
    waitpid(autre, nullptr, 0);
    EXPECT_TRUE(Prend_usager("abc", detenteur));
    close(tube[0]);
    close(tube[1]);
    Lache_usager();
}

// Un lien posé à l'ancien nom provisoire (prévisible) ne reçoit rien : le
// provisoire est un fichier neuf au nom unique, jamais un lien suivi.
TEST(ACote, UnLienPoseAuNomProvisoireNEstPasSuivi) {
    SEANCE s("ABC");
    Ecrit_fichier("victime", "intacte");
    for (const char* nom : {".ABC.$1.provisoire", ".ABC.$1s.provisoire", ".ABC.bib.provisoire"})
        fs::create_symlink("victime", nom);
    Ecrit_fichier("ABC.$1", essais::Compte(3, "93"));
    ASSERT_EQ(s.Execute(Change_et_sauve), 0);
    EXPECT_EQ(Contenu("victime"), "intacte");
    EXPECT_EQ(Contenu("ABC.$1s"), essais::Compte(3, "93"));
    EXPECT_EQ(Contenu("ABC.$1").substr(75 + 38, 7), "Nouveau");
    EXPECT_EQ(Contenu("ABC.bib").substr(1, 7), "Courant");
}

// Deux écritures à côté du même fichier en même temps n'ont jamais le même provisoire.
TEST(ACote, DeuxEcrituresDuMemeFichierOntChacuneLeurProvisoire) {
    essais::DOSSIER_TEMPORAIRE d;
    pc::FICHIER_DOS a, b;
    ASSERT_EQ(pc::Dos_cree_a_cote("ABC.$1", a), 0);
    ASSERT_EQ(pc::Dos_cree_a_cote("ABC.$1", b), 0);
    ASSERT_EQ(pc::Dos_ecrit(a, "premier", 7), 0);
    ASSERT_EQ(pc::Dos_ecrit(b, "second", 6), 0);
    EXPECT_EQ(essais::Fichiers_du_dossier().size(), 2u);
    EXPECT_EQ(pc::Dos_ferme(a), 0);
    EXPECT_EQ(Contenu("ABC.$1"), "premier");
    EXPECT_EQ(pc::Dos_ferme(b), 0);
    EXPECT_EQ(Contenu("ABC.$1"), "second");
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1"}));
}

// Un lien vers le compte ou les noms est suivi : la cible est remplacée dans son
// dossier, le lien reste un lien.
TEST(ACote, UnLienVersLeCompteEstSuiviEtReste) {
    SEANCE s("ABC");
    fs::create_directory("ailleurs");
    const std::string ancien = essais::Compte(3, "93");
    Ecrit_fichier("ailleurs/vrai.$1", ancien);
    Ecrit_fichier("ailleurs/vrai.bib", essais::Compte(0, "93"));
    fs::create_symlink("ailleurs/vrai.$1", "ABC.$1");
    fs::create_symlink(fs::absolute("ailleurs/vrai.bib"), "ABC.bib");
    ASSERT_EQ(s.Execute(Change_et_sauve), 0);
    EXPECT_TRUE(fs::is_symlink("ABC.$1"));
    EXPECT_TRUE(fs::is_symlink("ABC.bib"));
    EXPECT_EQ(Contenu("ailleurs/vrai.$1").substr(75 + 38, 7), "Nouveau");
    EXPECT_EQ(Contenu("ailleurs/vrai.bib").substr(1, 7), "Courant");
    EXPECT_EQ(Contenu("ABC.$1s"), ancien);
    std::vector<std::string> ailleurs;
    for (const auto& e : fs::directory_iterator("ailleurs")) ailleurs.push_back(e.path().filename().string());
    std::sort(ailleurs.begin(), ailleurs.end());
    EXPECT_EQ(ailleurs, (std::vector<std::string>{"vrai.$1", "vrai.bib"}));
}

// Root qui sauve le compte d'un autre : chaque fichier garde son propriétaire et ses droits.
TEST(ACote, RootGardeLeProprietaireEtLesDroits) {
    if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour donner un fichier à un autre";
    SEANCE s("ABC");
    Ecrit_fichier("ABC.$1", essais::Compte(3, "93"));
    Ecrit_fichier("ABC.$1s", "");
    Ecrit_fichier("ABC.bib", std::string(9, '\0'));
    const uid_t personne = 65534;
    for (const char* nom : {"ABC.$1", "ABC.$1s", "ABC.bib"}) {
        ASSERT_EQ(chown(nom, personne, personne), 0);
        ASSERT_EQ(chmod(nom, 0640), 0);
    }
    ASSERT_EQ(s.Execute([] {
        Charge_compte(1);
        Sauve_compte();
        liste.nb_comptes = 1;
        Ecrit_noms();
    }), 0);
    for (const char* nom : {"ABC.$1", "ABC.$1s", "ABC.bib"}) {
        struct stat etat {};
        ASSERT_EQ(stat(nom, &etat), 0);
        EXPECT_EQ(etat.st_uid, personne) << nom;
        EXPECT_EQ(etat.st_gid, personne) << nom;
        EXPECT_EQ(etat.st_mode & 07777, 0640u) << nom;
    }
    EXPECT_EQ(Contenu("ABC.$1s"), essais::Compte(3, "93"));
}

// Un compte abîmé arrête toujours le programme, mais le rapport dit où est la
// version précédente quand elle existe.
TEST(CompteAbime, LeRapportNommeLaCopieDeSecours) {
    struct CAS {
        const char* nom;
        std::string octets;
        int statut;
    };
    const CAS cas[] = {
        {"enregistrement incomplet", essais::Compte(2, "93") + "x", pc::DOS_LECTURE_COURTE},
        {"plus de 600 opérations", essais::Compte(601, "93"), CODE_REGISTRE_PLEIN},
    };
    for (const CAS& c : cas)
        for (bool copie : {true, false}) {
            SEANCE s("ABC");
            Ecrit_fichier("ABC.$1", c.octets);
            if (copie) Ecrit_fichier("ABC.$1s", essais::Compte(2, "93"));
            EXPECT_EQ(s.Execute([] { Charge_compte(1); }), c.statut) << c.nom;
            const std::string rapport = Rapport_erreur(c.statut, "ABC.$1");
            EXPECT_EQ(s.simule.rapport_de_fin, copie ? rapport + pc::Cp437(" ; copie précédente : ABC.$1s") : rapport)
                << c.nom;
        }
}

// Ce que le fils voit sur un système de fichiers monté en lecture seule ; "" : tout va.
std::string Sur_systeme_en_lecture_seule(const fs::path& dossier, const std::string& ancien) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "sans montage";
    if (mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=1m") != 0) return "sans montage";
    if (chdir(dossier.c_str()) != 0) return "chdir";
    Ecrit_fichier("ABC.$1", ancien);
    if (mount("tmpfs", dossier.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) return "remontage";
    if (chdir(dossier.c_str()) != 0) return "chdir";
    pc::simule::SIMULE simule;
    if (pc::simule::Execute(simule, [] {
            Charge_compte(1);
            Sauve_compte();  // inchangé : rien à écrire, rien d'arrêté
            pc::Termine(0);
        }) != 0)
        return "registre inchangé : " + simule.rapport_de_fin;
    if (!etat_fichier.lecture_seule) return "lecture seule non vue";
    const int statut = pc::simule::Execute(simule, [] {
        Charge_compte(1);
        Operation(2).tiers.Fixe("Nouveau");
        Sauve_compte();
        pc::Termine(0);
    });
    if (statut != pc::DOS_ACCES_REFUSE) return "statut " + std::to_string(statut);
    if (simule.rapport_de_fin.find("registre sauv") == std::string::npos) return "rapport : " + simule.rapport_de_fin;
    if (Contenu("ABC.$1") != ancien) return "compte changé";
    return "";
}

// Système de fichiers en lecture seule (même root ne peut y écrire) : vu à
// l'ouverture ; un registre changé va en sauvetage, ailleurs.
TEST(LectureSeule, SystemeDeFichiersEnLectureSeule) {
    SEANCE s("ABC");
    essais::DOSSIER_ETAT etat;
    const std::string ancien = essais::Compte(3, "93");
    fs::create_directory("monte");
    const std::string bilan =
        essais::Dans_un_fils([&] { return Sur_systeme_en_lecture_seule(fs::absolute("monte"), ancien); });
    if (bilan == "sans montage") GTEST_SKIP() << "pas de montage permis ici (il faut root)";
    EXPECT_EQ(bilan, "");
    EXPECT_EQ(etat.Sauvetages().size(), 1u);
}

}  // namespace
