// Ce qu'un autre usager (ou le hasard) pose dans le dossier : liens d'un autre
// propriétaire, verrous qu'on ne peut pas prendre, fichiers qui n'en sont pas.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "comptes/donnees/verrou_usager.h"
#include "comptes/tests/dans_un_fils.h"
#include "comptes/tests/essais_comptes.h"
#include "pc/programme/programme.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

// Un registre changé (tiers de l'opération 2), sauvé, dans le programme simulé.
void Change_et_sauve() {
    Charge_compte(1);
    Operation(2).tiers.Fixe("Nouveau");
    Sauve_compte();
}

// Ce que root fait d'un lien posé par mallory (PERSONNE) vers un fichier de
// root : rien n'est lu ni écrit par lui, le programme s'arrête en le disant.
TEST(LiensHostiles, RootNeSuitPasLeLienDUnAutreVersSesFichiers) {
    if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour poser le lien d'un autre usager";
    struct CAS {
        const char* lien;
        const char* programme;  // ce que le compte de mallory fait faire à root
    };
    const CAS cas[] = {{"ABC.$1s", "sauve"}, {"ABC.bib", "noms"}, {"93.$1", "archive"}, {"ABC.$1", "lit"}};
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        essais::DOSSIER_ETAT etat;
        Ecrit_fichier("victime", "à root");
        const std::string compte = c.lien == std::string("93.$1")
                                       ? essais::Compte(501, [](int j) { return j <= 10 ? "93" : "94"; })
                                       : essais::Compte(3, "93");
        if (c.lien != std::string("ABC.$1")) Ecrit_fichier("ABC.$1", compte);
        fs::create_symlink(fs::absolute("victime"), c.lien);
        ASSERT_EQ(lchown(c.lien, essais::PERSONNE, essais::PERSONNE), 0);
        const std::string programme = c.programme;
        const int statut = s.Execute([&] {
            if (programme == "noms") {
                liste.nb_comptes = 1;
                liste.noms[0] = "Courant";
                Ecrit_noms();
            } else {
                Change_et_sauve();
            }
        });
        EXPECT_EQ(statut, pc::DOS_LIEN_REFUSE) << c.lien;
        EXPECT_NE(s.simule.rapport_de_fin.find(pc::Cp437("lien vers le fichier d'un autre")), std::string::npos)
            << c.lien << " : " << s.simule.rapport_de_fin;
        EXPECT_EQ(Contenu("victime"), "à root") << c.lien;
        EXPECT_TRUE(fs::is_symlink(c.lien)) << c.lien;
    }
}

// Dans un dossier partagé, un usager ordinaire ne suit pas le lien d'un voisin
// vers ses propres fichiers ; le sien, il le suit.
TEST(LiensHostiles, UnUsagerNeSuitPasLeLienDUnVoisin) {
    if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour jouer deux usagers";
    SEANCE s("ABC");
    fs::permissions(".", fs::perms::all | fs::perms::sticky_bit);
    Ecrit_fichier("mien", "à personne");
    ASSERT_EQ(chown("mien", essais::PERSONNE, essais::PERSONNE), 0);
    fs::create_symlink(fs::absolute("mien"), "ABC.$1");
    ASSERT_EQ(lchown("ABC.$1", essais::VOISIN, essais::VOISIN), 0);
    const std::string bilan = essais::En_tant_que(essais::PERSONNE, []() -> std::string {
        pc::FICHIER_DOS f;
        if (int code = pc::Dos_cree_a_cote("ABC.$1", f)) return code == pc::DOS_LIEN_REFUSE ? "" : "code " + std::to_string(code);
        pc::Dos_abandonne(f);
        return std::string("lien du voisin suivi");
    });
    EXPECT_EQ(bilan, "");
    EXPECT_EQ(Contenu("mien"), "à personne");
    ASSERT_EQ(lchown("ABC.$1", essais::PERSONNE, essais::PERSONNE), 0);
    EXPECT_EQ(essais::En_tant_que(essais::PERSONNE, []() -> std::string {
        pc::FICHIER_DOS f;
        if (int code = pc::Dos_cree_a_cote("ABC.$1", f)) return "son propre lien : code " + std::to_string(code);
        pc::Dos_ecrit(f, "neuf", 4);
        return pc::Dos_ferme(f) == 0 ? std::string() : std::string("fermeture");
    }), "");
    EXPECT_EQ(Contenu("mien"), "neuf");
}

// Prend_usager dans un fils, qui ne tient rien (un verrou fcntl ne passe pas au
// fils, seul son descripteur) : "o" pris, "n" refusé.
std::string Pris_dans_un_fils(const char* usager) {
    return essais::Dans_un_fils([usager] {
        Lache_usager();
        long detenteur = 0;
        return std::string(Prend_usager(usager, detenteur) ? "o" : "n");
    });
}

// Un verrou qu'on ne peut pas prendre, ou dont on ne sait pas qui le tient, est tenu.
TEST(VerrouTenu, UnVerrouQuiNePeutPasEtrePrisEstTenu) {
    SEANCE s("ABC");
    // Un lien posé au nom du verrou.
    Ecrit_fichier("ailleurs", "intact");
    fs::create_symlink("ailleurs", ".ABC.verrou");
    EXPECT_EQ(Pris_dans_un_fils("ABC"), "n");
    EXPECT_EQ(Contenu("ailleurs"), "intact");
    // Un verrou laissé par root, qu'un usager ne peut pas ouvrir pour écrire.
    fs::remove(".ABC.verrou");
    Ecrit_fichier(".ABC.verrou", "");
    fs::permissions(".ABC.verrou", fs::perms::owner_read);
    if (geteuid() == 0) {
        fs::permissions(".", fs::perms::all);
        EXPECT_EQ(essais::En_tant_que(essais::PERSONNE, []() -> std::string {
            long detenteur = 0;
            if (Prend_usager("ABC", detenteur)) return std::string("verrou de root sauté");
            return Texte_usager_tenu("ABC", detenteur) == pc::Cp437("Usager ABC déjà ouvert ailleurs") ? "" : "texte";
        }), "");
    } else {
        EXPECT_EQ(Pris_dans_un_fils("ABC"), "n");
    }
}

// Un second programme dans un autre espace de processus ne sait pas qui tient
// le verrou (F_GETLK y rend 0) : il est refusé quand même.
TEST(VerrouTenu, UnAutreEspaceDeProcessusEstRefuse) {
    SEANCE s("ABC");
    long detenteur = 0;
    ASSERT_TRUE(Prend_usager("ABC", detenteur));
    const std::string bilan = essais::Dans_un_fils([]() -> std::string {
        if (unshare(CLONE_NEWPID) != 0) return std::string("sans espace");
        return Pris_dans_un_fils("ABC");
    });
    Lache_usager();
    if (bilan == "sans espace") GTEST_SKIP() << "pas d'espace de processus ici (il faut root)";
    EXPECT_EQ(bilan, "n");
}

// Le fichier du verrou effacé pendant qu'un programme tourne : un second le
// recrée et le prend ; le premier ne sauve plus à sa place, son registre va en
// sauvetage, et il reprend le verrou dès que l'autre a fini.
TEST(VerrouTenu, UnVerrouEffaceNAdmetPasDeuxEcrivains) {
    SEANCE s("ABC");
    essais::DOSSIER_ETAT etat;
    const std::string ancien = essais::Compte(3, "93");
    Ecrit_fichier("ABC.$1", ancien);
    long detenteur = 0;
    ASSERT_TRUE(Prend_usager("ABC", detenteur));
    fs::remove(".ABC.verrou");
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t autre = fork();
    ASSERT_GE(autre, 0);
    if (autre == 0) {
        Lache_usager();
        long d = 0;
        const char pris = Prend_usager("ABC", d) ? 'o' : 'n';
        if (write(tube[1], &pris, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char pris = 0;
    ASSERT_EQ(read(tube[0], &pris, 1), 1);
    EXPECT_EQ(pris, 'o');
    EXPECT_EQ(s.Execute(Change_et_sauve), pc::DOS_VERROU_TENU);
    EXPECT_EQ(Contenu("ABC.$1"), ancien);
    EXPECT_EQ(etat.Sauvetages().size(), 1u);
    kill(autre, SIGKILL);
    waitpid(autre, nullptr, 0);
    EXPECT_EQ(s.Execute(Change_et_sauve), 0);
    EXPECT_EQ(Contenu("ABC.$1").substr(75 + 38, 7), "Nouveau");
    close(tube[0]);
    close(tube[1]);
    Lache_usager();
}

// Un tube nommé à la place d'un fichier, ou un fichier plus grand que le plus
// grand compte : refusés sans attendre ni tout lire.
TEST(PasDesFichiers, TubeNommeEtFichierEnorme) {
    alarm(20);  // bloqué sur le tube, l'essai meurt au lieu de pendre
    struct CAS {
        const char* nom;
        std::uint64_t taille;  // 0 : un tube nommé
        int statut;
    };
    const CAS cas[] = {{"ABC.$1", 0, pc::DOS_ACCES_REFUSE},
                       {"ABC.bib", 0, pc::DOS_ACCES_REFUSE},
                       {"ABC.$1", 100ULL << 30, pc::DOS_LECTURE_COURTE},
                       {"ABC.$1", TAILLE_MAX_COMPTE + TAILLE_OPERATION, pc::DOS_LECTURE_COURTE}};
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        if (c.taille == 0) {
            ASSERT_EQ(mkfifo(c.nom, 0600), 0);
        } else {
            Ecrit_fichier(c.nom, "");
            if (truncate(c.nom, static_cast<off_t>(c.taille)) != 0) continue;  // système sans trous
        }
        const std::string nom = c.nom;
        EXPECT_EQ(s.Execute([&] {
            if (nom == "ABC.bib") Lit_noms();
            else Charge_compte(1);
        }), c.statut) << c.nom << " " << c.taille;
    }
    essais::DOSSIER_TEMPORAIRE d;
    ASSERT_EQ(mkfifo("MARSEILL.MUS", 0600), 0);
    pc::FICHIER_DOS f;
    EXPECT_EQ(pc::Dos_ouvre_donnee("briques", "MARSEILL.MUS", f), pc::DOS_ACCES_REFUSE);
    alarm(0);
}

}  // namespace
