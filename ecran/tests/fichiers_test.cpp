/*
 * Runs the file existence check on a real temporary folder through a disk that counts open
 * handles, so that both the answer and the closing of the file are tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ecran/ecran.h"
#include "pc/tests/disque_piege.h"
#include "pc/tests/dossier_temporaire.h"

namespace {

namespace fs = std::filesystem;

// Le vrai disque, qui compte ce qu'on lui ouvre et ce qu'on lui ferme.
class DISQUE_COMPTE : public essais::DISQUE_PIEGE {
public:
    using DISQUE_PIEGE::DISQUE_PIEGE;
    int Ouvre(const std::string& nom, pc::MODE_DOS mode, POIGNEE& p) override {
        int code = DISQUE_PIEGE::Ouvre(nom, mode, p);
        // A failed open gives no handle to close, so it must not be counted.
        if (code == 0) ++ouverts;
        return code;
    }
    int Ferme(POIGNEE p) override {
        --ouverts;
        return DISQUE_PIEGE::Ferme(p);
    }
    int ouverts = 0;
};

TEST(FichierExiste, OuvrableEnLectureEcritureSansCreer) {
    essais::DOSSIER_TEMPORAIRE dossier;
    DISQUE_COMPTE disque(pc::Disque());
    essais::Ecrit_fichier("DUPONT.BIB", "noms");
    essais::Ecrit_fichier("seul.$1", "lu");
    // Without write permission the read-write open fails, so this file must be reported as absent.
    fs::permissions("seul.$1", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory("dossier.$2");
    struct CAS { const char* nom; bool existe; };
    // Surrounding blanks are trimmed but a tab is not, which is why "dupont.bib\t" is not found.
    for (CAS c : {CAS{"DUPONT.BIB", true}, {"dupont.bib", true}, {"  dupont.bib  ", true}, {"absent.bib", false},
                  {"", false}, {"   ", false}, {"seul.$1", false}, {"dossier.$2", false},
                  {"../DUPONT.BIB", false}, {"dupont.bib\t", false}}) {
        EXPECT_EQ(ecran::Fichier_existe(c.nom), c.existe) << '[' << c.nom << ']';
        EXPECT_EQ(disque.ouverts, 0) << '[' << c.nom << "] laissé ouvert";
    }
    // The check must neither create a missing file nor alter an existing one.
    EXPECT_FALSE(fs::exists("absent.bib"));
    EXPECT_EQ(essais::Contenu("DUPONT.BIB"), "noms");
}

}  // namespace
