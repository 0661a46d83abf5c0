#include <gtest/gtest.h>

#include <filesystem>

#include "comptes/tests/session.h"

namespace {

namespace fs = std::filesystem;
using namespace essais;

const std::vector<comptes::OPERATION> COMPTE = {Op("01/01/98", 5, "Report"), Op("02/01/98", 3, "Courses")};

// Sans fichier de noms, ou avec un fichier de noms vide, à côté d'un abc.$1 : le
// compte 1 « ajouté » est ce fichier, ouvert ; il n'est jamais remplacé par un compte neuf.
TEST(UsagerFichiers, UnCompteExistantNestJamaisRemplaceParUnCompteNeuf) {
    for (bool noms_vides : {false, true}) {
        SESSION s;
        if (noms_vides) s.Usager_existant("abc", {});
        s.Compte_existant("abc.$1", COMPTE);
        if (noms_vides)
            s.Entre("abc");
        else
            s.Nouvel_usager("abc");
        s.Entre("Courant");
        EXPECT_EQ(s.Lance(), -1) << noms_vides;
        EXPECT_NE(s.Ligne(8).find("Courses"), std::string::npos) << s.Ligne(8);
        s.Touche(F(10));
        EXPECT_EQ(s.Lance(), 0) << noms_vides;
        EXPECT_EQ(s.Fichier("abc.$1"), Octets(COMPTE)) << noms_vides;
        EXPECT_EQ(s.Fichier("abc.$1s"), Octets(COMPTE)) << noms_vides;
        EXPECT_EQ(s.Fichier("abc.bib"), Nom_enregistre("Courant")) << noms_vides;
    }
}

// Lecture seule : dit dès l'ouverture en ligne 25, le compte se lit, F10 finit
// sans rien écrire ni perdre (le registre n'a pas changé).
TEST(UsagerFichiers, LectureSeuleDiteALOuverture) {
    struct CAS {
        const char* nom;
        std::vector<std::string> en_lecture_seule;  // "." : le dossier
        const char* avis;
        bool compte_sauve;
    };
    const CAS cas[] = {
        {"fichier du compte", {"abc.$1"}, "abc.$1 en lecture seule : rien ne sera enregistré", false},
        {"dossier", {"."}, "abc.$1 en lecture seule : rien ne sera enregistré", false},
        {"fichier de noms", {"abc.bib"}, "abc.bib en lecture seule : aucun compte ne pourra être ajouté", true},
    };
    for (const CAS& c : cas) {
        SESSION s;
        s.Usager_existant("abc", {"Courant"});
        s.Compte_existant("abc.$1", COMPTE);
        s.avant_lancement = [&] {
            for (const std::string& nom : c.en_lecture_seule)
                fs::permissions(s.dossier.chemin / nom, fs::perms::owner_write | fs::perms::group_write |
                                fs::perms::others_write, fs::perm_options::remove);
        };
        s.Entre("abc");
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        EXPECT_NE(s.Ligne(25).find(c.avis), std::string::npos) << c.nom << " : " << s.Ligne(25);
        EXPECT_NE(s.Ligne(8).find("Courses"), std::string::npos) << c.nom;
        s.Touche(bios::ESPACE);
        EXPECT_EQ(s.Lance(), -1) << c.nom;
        EXPECT_EQ(s.Cases(51, 25, 8), "Courant ") << c.nom;
        EXPECT_EQ(s.Cases(31, 25, 8), "abc     ") << c.nom;
        s.Touche(F(10));
        EXPECT_EQ(s.Lance(), 0) << c.nom << " : " << s.simule->rapport_de_fin;
        EXPECT_EQ(s.Fichier("abc.$1"), Octets(COMPTE)) << c.nom;
        EXPECT_EQ(s.Existe("abc.$1s"), c.compte_sauve) << c.nom;
        fs::permissions(s.dossier.chemin, fs::perms::owner_all, fs::perm_options::add);
    }
}

// Un registre changé dans un compte en lecture seule n'est pas perdu à F10 : il
// va en sauvetage et le programme le dit en s'arrêtant sur le code 5.
TEST(UsagerFichiers, LectureSeuleEtRegistreChangeVaEnSauvetage) {
    DOSSIER_ETAT etat;
    SESSION s;
    s.Usager_existant("abc", {"Courant"});
    s.Compte_existant("abc.$1", COMPTE);
    s.avant_lancement = [&] { fs::permissions(s.dossier.chemin / "abc.$1", fs::perms::owner_read); };
    s.Entre("abc");
    s.Touche(bios::ESPACE);
    s.Touche(F(3));  // une coche
    s.Touche(F(10));
    EXPECT_EQ(s.Lance(), 5);
    EXPECT_EQ(s.Fichier("abc.$1"), Octets(COMPTE));
    const auto sauvetages = etat.Sauvetages();
    ASSERT_EQ(sauvetages.size(), 1u);
    const std::string sauve = Contenu(sauvetages[0]);
    ASSERT_EQ(sauve.size(), 2 * comptes::TAILLE_OPERATION);
    EXPECT_EQ(sauve[75 + 73], 'X');
    EXPECT_NE(s.simule->rapport_de_fin.find(sauvetages[0].string()), std::string::npos) << s.simule->rapport_de_fin;
}

// Un usager nouveau dans un dossier en lecture seule : dit dès le nom tapé, avant
// le choix d'un compte qui ne pourrait pas s'écrire ; Échap finit sans rien écrire.
TEST(UsagerFichiers, UsagerNouveauDansUnDossierEnLectureSeule) {
    SESSION s;
    s.avant_lancement = [&] {
        fs::permissions(s.dossier.chemin, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    };
    s.Entre("abc");  // refusé avant la question de l'usager nouveau
    EXPECT_EQ(s.Lance(), -1);
    EXPECT_NE(s.Ligne(25).find("Dossier en lecture seule : pas de compte neuf pour abc - Échap : quitter"),
              std::string::npos) << s.Ligne(25);
    s.Touche(bios::ECHAP);
    EXPECT_EQ(s.Lance(), 0);
    EXPECT_TRUE(Fichiers_du_dossier().empty());
    fs::permissions(s.dossier.chemin, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
