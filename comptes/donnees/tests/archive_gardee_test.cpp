#include <gtest/gtest.h>

#include <filesystem>

#include "comptes/tests/essais_comptes.h"

namespace {

namespace fs = std::filesystem;
using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;
using essais::SEANCE;

constexpr std::size_t T = TAILLE_OPERATION;


// Deux usagers qui archivent la même année du même numéro de compte : l'archive
// garde les deux ; la même archive refaite (rouvert sans sauver) ne double rien.
TEST(ArchiveGardee, DeuxUsagersPuisLaMemeArchiveRefaite) {
    SEANCE s("ABC");
    const std::string abc = essais::Compte_93_94(520, 150, 100.0), xyz = essais::Compte_93_94(520, 150, 7.0);
    Ecrit_fichier("ABC.$1", abc);
    Ecrit_fichier("XYZ.$1", xyz);
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    ASSERT_EQ(Contenu("93.$1"), abc.substr(0, 150 * T));
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Contenu("93.$1"), abc.substr(0, 150 * T));
    liste.usager = "XYZ";
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Contenu("93.$1"), abc.substr(0, 150 * T) + xyz.substr(0, 150 * T));
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    liste.usager = "ABC";
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Contenu("93.$1"), abc.substr(0, 150 * T) + xyz.substr(0, 150 * T));
    EXPECT_EQ(registre.nombre, 371);
}

// La même année archivée de nouveau avec d'autres opérations (compte remis à
// une version précédente puis changé) : rien de ce qui était archivé ne part.
TEST(ArchiveGardee, UneAutreVersionDeLAnneeSAjouteALaSuite) {
    SEANCE s("ABC");
    std::string compte = essais::Compte_93_94(520, 150, 100.0);
    Ecrit_fichier("ABC.$1", compte);
    Ecrit_fichier("93.$1", "reste d'avant");  // même un contenu étranger est gardé
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    const std::string premiere = compte.substr(0, 150 * T);
    ASSERT_EQ(Contenu("93.$1"), "reste d'avant" + premiere);
    compte.replace(20 * T, T, essais::Enregistrement(99.0, "02/02/93"));
    Ecrit_fichier("ABC.$1", compte);
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(Contenu("93.$1"), "reste d'avant" + premiere + compte.substr(0, 150 * T));
}

// L'année d'une archive vient des octets du fichier : si ce ne sont pas deux
// chiffres, aucune archive à cette ouverture, et le compte s'ouvre quand même.
TEST(ArchiveGardee, UneAnneeQuiNEstPasDeuxChiffresNeNommeAucuneArchive) {
    struct CAS {
        const char* nom;
        const char* date;
    };
    const CAS cas[] = {
        {"chiffre et barre", "15/06/9/"},
        {"date courte", "15/06"},
        {"date vide", ""},
        {"lettres", "15/06/ab"},
    };
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        std::string compte = essais::Enregistrement(100.0, "01/01/93", "Report");
        for (int j = 2; j <= 520; ++j) compte += essais::Enregistrement(1.0, j <= 150 ? c.date : "15/06/94");
        Ecrit_fichier("ABC.$1", compte);
        EXPECT_EQ(s.Execute([] { Charge_compte(1); }), 0) << c.nom << " : " << s.simule.rapport_de_fin;
        EXPECT_EQ(registre.nombre, 520) << c.nom;
        EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1"})) << c.nom;
    }
}

// En lecture seule, l'archive ne s'écrit pas ; le report se fait en mémoire.
TEST(ArchiveGardee, EnLectureSeuleLArchiveResteEnMemoire) {
    SEANCE s("ABC");
    const std::string compte = essais::Compte_93_94(520, 150, 100.0);
    Ecrit_fichier("ABC.$1", compte);
    fs::permissions("ABC.$1", fs::perms::owner_read);
    ASSERT_EQ(s.Execute([] { Charge_compte(1); }), 0);
    EXPECT_EQ(registre.nombre, 371);
    EXPECT_EQ(Operation(1).date.Texte(), "15/06/93");
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1"}));
}

}  // namespace
