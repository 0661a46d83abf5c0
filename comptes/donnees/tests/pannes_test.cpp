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

// Une sauvegarde qui échoue, où que ce soit, laisse le compte et sa copie de
// secours tels qu'ils étaient, octet pour octet ; le registre de la séance est
// entier dans le fichier de sauvetage que le rapport nomme.
TEST(Pannes, UneSauvegardeQuiEchoueNeLaisseRienDeTronque) {
    const std::string ancien = essais::Compte(20, "93");        // 1500 octets
    const std::string ancienne_copie = essais::Compte(3, "93");
    struct CAS {
        const char* nom;
        std::int64_t octets_avant_panne;
        bool defaut;
        int synchronise;
        bool lecture_seule;
        int statut;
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
    for (const CAS& c : cas) {
        SEANCE s("ABC");
        essais::DOSSIER_ETAT etat;
        Ecrit_fichier("ABC.$1", ancien);
        Ecrit_fichier("ABC.$1s", ancienne_copie);
        if (c.lecture_seule) fs::permissions("ABC.$1", fs::perms::owner_read);
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.octets_avant_panne = c.octets_avant_panne;
        piege.defaut_plutot_que_plein = c.defaut;
        piege.code_synchronise = c.synchronise;
        std::string registre_de_la_seance;
        const int statut = s.Execute([&] {
            Charge_compte(1);
            Operation(5).tiers.Fixe("Nouveau");
            registre_de_la_seance = essais::Octets(std::vector<OPERATION>(
                registre.operations.begin(), registre.operations.begin() + registre.nombre));
            Sauve_compte();
        });
        EXPECT_EQ(statut, c.statut) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1"), ancien) << c.nom;
        EXPECT_EQ(Contenu("ABC.$1s"), ancienne_copie) << c.nom;
        EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1", "ABC.$1s"})) << c.nom;
        const auto sauvetages = etat.Sauvetages();
        ASSERT_EQ(sauvetages.size(), 1u) << c.nom;
        EXPECT_EQ(Contenu(sauvetages[0]), registre_de_la_seance) << c.nom;
        EXPECT_EQ(sauvetages[0].filename().string().rfind("ABC.$1.", 0), 0u) << c.nom;
        EXPECT_EQ(s.simule.rapport_de_fin.rfind("Erreur " + std::to_string(c.statut) + " (", 0), 0u) << c.nom;
        EXPECT_NE(s.simule.rapport_de_fin.find(std::string("sur le fichier ") + c.fichier_en_echec + " ; registre sauv"),
                  std::string::npos) << c.nom << " : " << s.simule.rapport_de_fin;
        EXPECT_NE(s.simule.rapport_de_fin.find(sauvetages[0].string()), std::string::npos) << c.nom;
    }
}

TEST(Pannes, DisquePleinPourLesNomsEtPourLArchive) {
    SEANCE s("ABC");
    const std::string noms = std::string("\x02" "Un\0\0\0\0\0\0", 9);
    Ecrit_fichier("ABC.bib", noms);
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
    EXPECT_EQ(Contenu("ABC.bib"), noms + std::string("\x04" "Deux\0\0\0\0", 9));
    EXPECT_EQ(s.Execute([] { Charge_compte(1); }), pc::DOS_ECRITURE_COURTE);
    EXPECT_EQ(Contenu("93.$1"), "archive précédente");
    EXPECT_EQ(s.simule.rapport_de_fin, pc::Cp437("Erreur 101 (écriture incomplète, disque plein) sur le fichier 93.$1"));
    // Rien d'autre que le verrou de l'archive, qui reste comme celui d'un usager.
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{".93.$1.verrou", "93.$1", "ABC.$1", "ABC.bib"}));
}

}  // namespace
