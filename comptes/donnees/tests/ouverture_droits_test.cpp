// Le droit d'écrire que dit l'ouverture pour lire, pour root et pour un usager ordinaire :
// chacun par son propre chemin (root ouvre pour écrire et regarde les droits du dossier,
// l'usager s'en remet à access), avec les mêmes réponses qu'avant.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "comptes/tests/dans_un_fils.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/tests/dossier_temporaire.h"

namespace {

namespace fs = std::filesystem;
using essais::PERSONNE;

struct CAS {
    const char* quoi;
    uid_t fichier_a, dossier_a;
    mode_t droits_fichier, droits_dossier;
    bool root_ecrit, usager_ecrit;
};

// Ouvre F.$1 dans dossier ; "" si le code, la taille, le droit d'écrire et la lecture vont.
std::string Ouvre(const fs::path& dossier, bool ecrit_attendu) {
    if (chdir(dossier.c_str()) != 0) return "chdir";
    pc::FICHIER_DOS f = pc::AUCUN_FICHIER;
    std::uint64_t taille = 0;
    int ecriture = -1;
    if (int code = pc::Dos_ouvre_lecture("F.$1", f, taille, &ecriture)) return "code " + std::to_string(code);
    char octets[16] = {};
    std::size_t lus = 0;
    pc::Dos_lit(f, octets, sizeof octets, lus);
    pc::Dos_ferme(f);
    std::string bilan;
    if (taille != 6 || std::string(octets, lus) != "compte") bilan += "lu " + std::string(octets, lus) + " ; ";
    if ((ecriture == pc::DOS_OK) != ecrit_attendu) bilan += "écriture " + std::to_string(ecriture);
    return bilan;
}

TEST(OuvertureDroits, RootEtUsagerOrdinaireVoientLaMemeLectureSeule) {
    if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour jouer les deux usagers";
    const CAS cas[] = {
        {"le sien, dossier à soi", PERSONNE, PERSONNE, 0644, 0755, true, true},
        {"sans droit d'écriture", PERSONNE, PERSONNE, 0444, 0755, false, false},
        {"dossier en lecture seule", PERSONNE, PERSONNE, 0644, 0555, false, false},
        {"fichier de root", 0, PERSONNE, 0644, 0755, true, false},
        {"dossier de root", PERSONNE, 0, 0644, 0755, true, false},
        {"écrit par tous, dossier de root", PERSONNE, 0, 0666, 0755, true, false},
        {"dossier de root ouvert à tous", PERSONNE, 0, 0644, 0777, true, true},
    };
    essais::DOSSIER_TEMPORAIRE d;
    fs::permissions(d.chemin, fs::perms::all);
    int k = 0;
    for (const CAS& c : cas) {
        const fs::path dossier = d.chemin / std::to_string(k++);
        fs::create_directory(dossier);
        essais::Ecrit_fichier(dossier / "F.$1", "compte");
        ASSERT_EQ(chown((dossier / "F.$1").c_str(), c.fichier_a, c.fichier_a), 0);
        ASSERT_EQ(chmod((dossier / "F.$1").c_str(), c.droits_fichier), 0);
        ASSERT_EQ(chown(dossier.c_str(), c.dossier_a, c.dossier_a), 0);
        ASSERT_EQ(chmod(dossier.c_str(), c.droits_dossier), 0);
        // L'usager d'abord, dans un fils qui n'a encore rien ouvert : il retient qu'il
        // n'est pas root, comme un programme lancé par lui.
        EXPECT_EQ(essais::En_tant_que(PERSONNE, [&] { return Ouvre(dossier, c.usager_ecrit); }), "") << c.quoi;
        EXPECT_EQ(essais::Dans_un_fils([&] { return Ouvre(dossier, c.root_ecrit); }), "") << c.quoi << " (root)";
    }
    fs::current_path(d.chemin);
}

// Le verrou que ce programme tient dans un dossier l'a jugé inscriptible : l'ouverture d'un
// compte à côté ne le rejuge pas. Lâché, il ne dispense plus de rien : un dossier passé en
// lecture seule entre-temps met le compte en lecture seule.
TEST(OuvertureDroits, SeulUnVerrouTenuDispenseDeRejugerLeDossier) {
    essais::DOSSIER_TEMPORAIRE d;
    essais::Ecrit_fichier(d.chemin / "F.$1", "compte");
    fs::current_path(d.chemin);
    pc::VERROU_DOS verrou = pc::AUCUN_VERROU;
    long detenteur = 0;
    ASSERT_EQ(pc::Dos_verrouille(".F.verrou", verrou, detenteur), pc::DOS_OK);
    EXPECT_EQ(Ouvre(d.chemin, true), "") << "verrou tenu";
    pc::Dos_deverrouille(verrou);
    ASSERT_EQ(chmod(d.chemin.c_str(), 0555), 0);
    EXPECT_EQ(Ouvre(d.chemin, false), "") << "verrou lâché, dossier en lecture seule";
    ASSERT_EQ(pc::Dos_verrouille(".F.verrou", verrou, detenteur), pc::DOS_ACCES_REFUSE) << "rien ne s'y prend";
    ASSERT_EQ(chmod(d.chemin.c_str(), 0755), 0);
}

}  // namespace
