// Les fichiers faits d'un compte gardent ses droits et son propriétaire ; les
// archives ne se confondent ni avec un compte ni entre deux archiveurs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "comptes/donnees/verrou_usager.h"
#include "comptes/sorties/lecture_comptes.h"
#include "comptes/tests/dans_un_fils.h"
#include "comptes/tests/essais_comptes.h"
#include "pc/tests/disque_piege.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

constexpr std::size_t T = TAILLE_OPERATION;

// 501 enregistrements, les 10 premiers de 93 : l'ouverture en archive 10.
std::string Compte_a_archiver(double report) {
    std::string o = essais::Compte(501, [](int j) { return j <= 10 ? "93" : "94"; });
    return essais::Enregistrement(report, "01/01/93", "Report") + o.substr(T);
}

mode_t Droits(const char* nom) {
    struct stat etat {};
    return stat(nom, &etat) == 0 ? etat.st_mode & 07777 : 07777;
}

uid_t Proprietaire(const char* nom) {
    struct stat etat {};
    return stat(nom, &etat) == 0 ? etat.st_uid : static_cast<uid_t>(-1);
}

// Un compte privé (0600) sous umask 022 : sa copie, son archive et son relevé
// naissent 0600 ; un fichier qui n'est fait d'aucun compte garde les droits ordinaires.
TEST(Droits, LesFichiersFaitsDUnComptePriveRestentPrives) {
    SEANCE s("ABC");
    const mode_t avant = umask(022);
    Ecrit_fichier("ABC.$1", Compte_a_archiver(100.0));
    ASSERT_EQ(chmod("ABC.$1", 0600), 0);
    EXPECT_EQ(s.Execute([] {
        Charge_compte(1);
        Sauve_compte();
        if (Remplace_fichier("releve.pdf", "%PDF", Nom_fichier_compte(1))) pc::Termine(1);
        liste.nb_comptes = 1;
        Ecrit_noms();
    }), 0);
    for (const char* nom : {"ABC.$1", "ABC.$1s", "93.$1", "releve.pdf"}) EXPECT_EQ(Droits(nom), 0600u) << nom;
    EXPECT_EQ(Droits("ABC.bib"), 0644u);
    umask(avant);
}

// Root sauve une fois le compte d'un usager dans son dossier : la copie neuve et
// le verrou sont à l'usager, qui sauve ensuite comme avant.
TEST(Droits, ApresRootLUsagerSauveEncore) {
    if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour sauver le compte d'un autre";
    SEANCE s("ABC");
    ASSERT_EQ(chown(".", essais::PERSONNE, essais::PERSONNE), 0);
    Ecrit_fichier("ABC.$1", essais::Compte(3, "93"));
    Ecrit_fichier("ABC.bib", essais::Nom_enregistre("Courant"));
    for (const char* nom : {"ABC.$1", "ABC.bib"}) {
        ASSERT_EQ(chown(nom, essais::PERSONNE, essais::PERSONNE), 0);
        ASSERT_EQ(chmod(nom, 0600), 0);
    }
    long detenteur = 0;
    ASSERT_TRUE(Prend_usager("ABC", detenteur));
    ASSERT_EQ(s.Execute([] {
        Charge_compte(1);
        Sauve_compte();
    }), 0);
    Lache_usager();
    for (const char* nom : {"ABC.$1", "ABC.$1s", ".ABC.verrou"}) EXPECT_EQ(Proprietaire(nom), essais::PERSONNE) << nom;
    EXPECT_EQ(essais::En_tant_que(essais::PERSONNE, []() -> std::string {
        long d = 0;
        if (!Prend_usager("ABC", d)) return "verrou refusé";
        pc::simule::SIMULE simule;
        const int statut = pc::simule::Execute(simule, [] {
            Charge_compte(1);
            Operation(2).tiers.Fixe("Usager");
            Sauve_compte();
            pc::Termine(0);
        });
        return statut == 0 ? "" : "statut " + std::to_string(statut) + " : " + simule.rapport_de_fin;
    }), "");
    EXPECT_EQ(Contenu("ABC.$1").substr(T + 38, 6), "Usager");
}

// Un usager nommé par deux chiffres : l'archive de son année serait l'un de ses
// comptes, celle d'un autre usager aussi ; aucune n'est écrite, le compte s'ouvre entier.
TEST(ArchivesEtComptes, UneArchiveNEstJamaisUnCompte) {
    struct CAS {
        const char* usager;
        const char* autre;  // fichiers d'un autre usager déjà là
    };
    for (CAS c : {CAS{"93", nullptr}, CAS{"ABC", "93"}}) {
        SEANCE s(c.usager);
        const std::string compte = Compte_a_archiver(100.0);
        const std::string nom = std::string(c.usager) + ".$1";
        Ecrit_fichier(nom, compte);
        const std::string autre = essais::Compte(3, "93");
        if (c.autre != nullptr) {
            Ecrit_fichier(std::string(c.autre) + ".bib", essais::Nom_enregistre("Courant"));
            Ecrit_fichier(std::string(c.autre) + ".$1", autre);
        }
        ASSERT_EQ(s.Execute([] {
            Charge_compte(1);
            Sauve_compte();
        }), 0) << c.usager;
        EXPECT_EQ(registre.nombre, 501) << c.usager;
        EXPECT_EQ(Contenu(nom), compte) << c.usager;
        if (c.autre != nullptr) {
            EXPECT_EQ(Contenu("93.$1"), autre) << c.usager;
        }
        // Ni l'export : 93.$1 n'y passe pas pour une archive.
        EXPECT_TRUE(Archives_du_compte(1, 1998).empty()) << c.usager;
    }
}

// Deux usagers qui archivent la même année au même moment (chaque remplacement
// retardé, pour qu'ils se croisent) : l'archive garde les cases des deux.
TEST(ArchivesEtComptes, DeuxArchiveursSimultanesGardentTout) {
    SEANCE s("ABC");
    const std::string abc = Compte_a_archiver(100.0), xyz = Compte_a_archiver(7.0);
    Ecrit_fichier("ABC.$1", abc);
    Ecrit_fichier("XYZ.$1", xyz);
    int depart[2];
    ASSERT_EQ(pipe(depart), 0);
    pid_t fils[2];
    const char* usagers[] = {"ABC", "XYZ"};
    for (int k = 0; k < 2; ++k) {
        fils[k] = fork();
        ASSERT_GE(fils[k], 0);
        if (fils[k] == 0) {
            essais::DISQUE_PIEGE piege(pc::Disque());
            piege.attente_remplace = std::chrono::milliseconds(200);
            liste.usager = usagers[k];
            char c;
            if (read(depart[0], &c, 1) != 1) _exit(3);
            pc::simule::SIMULE simule;
            _exit(pc::simule::Execute(simule, [] {
                Charge_compte(1);
                pc::Termine(0);
            }));
        }
    }
    ASSERT_EQ(write(depart[1], "go", 2), 2);
    for (pid_t f : fils) {
        int statut = -1;
        waitpid(f, &statut, 0);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    }
    const std::string archive = Contenu("93.$1");
    ASSERT_EQ(archive.size(), 20 * T);
    const bool abc_d_abord = archive.substr(0, 10 * T) == abc.substr(0, 10 * T);
    EXPECT_EQ(archive, abc_d_abord ? abc.substr(0, 10 * T) + xyz.substr(0, 10 * T)
                                   : xyz.substr(0, 10 * T) + abc.substr(0, 10 * T));
    close(depart[0]);
    close(depart[1]);
}

}  // namespace
