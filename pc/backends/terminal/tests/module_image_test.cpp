/*
 * Checks that image drawing reached through a loaded module sends the same bytes as the class
 * linked into the test, and that the module search reports its failures as expected. The first
 * test feeds one frame to two objects, one made by the module's entry table and one built
 * directly, and compares what they append to their strings. The second gives Ouvre_module lists of
 * paths and looks at both the returned pointer and the error text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pc/backends/hote/module_dl.h"
#include "pc/backends/terminal/graphique_terminal.h"
#include "pc/backends/terminal/module_image.h"

namespace pc::terminal {
namespace {

constexpr int L = 640, H = 480;

// One byte per pixel, rows of L bytes, so pixel (x, y) sits at y * L + x. The two strokes cross at
// (300, 170), where the second loop leaves 12 over 15.
std::vector<std::uint8_t> Cadre() {
    std::vector<std::uint8_t> p(L * H, 0);
    for (int x = 64; x <= 560; ++x) p[170 * L + x] = 15;
    for (int y = 100; y < 200; ++y) p[y * L + 300] = 12;
    return p;
}

// L'image du module, pour chaque choix de protocole, envoie ce qu'envoie l'image liée : même
// premier dessin, rien pour un cadre inchangé, même effacement.
TEST(ModuleImage, LeModuleDessineCommeLImageLiee) {
    const ENTREES_IMAGE* module = Charge_module_image();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->version, VERSION_MODULE_IMAGE);
    EXPECT_EQ(Charge_module_image(), module);  // ouvert une seule fois
    struct CAS {
        PROTOCOLES_ANNONCES annonces;
        REPONSES reponses;
        bool sous_tmux;
        COULEURS couleurs;
        // Null marks the case that must come out as sixel: no fixed start is compared, only the
        // presence of ESC P.
        const char* debut;  // du premier dessin
    };
    const REPONSES sixel{true, true, false, 0, 0};
    const CAS cas[] = {
        {{}, {}, true, COULEURS::SEIZE, "\x1b[0m\x1b[2J"},
        {{}, {}, false, COULEURS::DIRECTES, "\x1b[0m\x1b[2J"},
        {{true, false, false}, sixel, false, COULEURS::SEIZE, nullptr},
        {{true, false, false}, sixel, true, COULEURS::SEIZE, "\x1b[0m\x1b[2J"},  // tmux : symboles
    };
    const std::vector<std::uint8_t> cadre = Cadre();
    for (const CAS& c : cas) {
        SCOPED_TRACE(std::string(c.sous_tmux ? "tmux " : "") + (c.reponses.sixel ? "sixel" : "symboles"));
        std::unique_ptr<IMAGE_TERMINAL> image(
            module->Cree(c.annonces, c.reponses, c.sous_tmux, c.couleurs, false));
        ASSERT_NE(image, nullptr);
        // Cree receives the three raw inputs while this side gets the result of Choix_protocole,
        // so equal output also covers the choice made behind Cree.
        GRAPHIQUE_TERMINAL lie(Choix_protocole(c.annonces, c.reponses, c.sous_tmux), c.couleurs, false);
        image->Dimensionne(100, 40, 6, 13);
        lie.Dimensionne(100, 40, 6, 13);
        std::string du_module, de_lie;
        image->Dessine(cadre.data(), du_module);
        lie.Dessine(cadre.data(), de_lie);
        // This floor keeps the equality below from passing on two empty strings.
        EXPECT_GT(du_module.size(), 200u);
        EXPECT_EQ(du_module, de_lie);
        if (c.debut) {
            EXPECT_TRUE(du_module.starts_with(c.debut));
        } else {
            EXPECT_NE(du_module.find("\x1bP"), std::string::npos);  // une image sixel
        }
        std::string ensuite;
        image->Dessine(cadre.data(), ensuite);
        EXPECT_EQ(ensuite, "");
        // The module's object has drawn twice and the linked one once, so equality also shows that
        // the idle second draw left Efface's result alone.
        EXPECT_EQ(image->Efface(), lie.Efface());
    }
}

// La recherche commune aux modules : l'absent est passé sans erreur, l'illisible et le refusé
// laissent leur raison et la recherche continue, le premier accepté est rendu.
TEST(ModuleDl, PremierModuleAccepteEtRaisonsDesAutres) {
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("module_dl_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const std::string absent = (dossier / "absent.so").string(), illisible = (dossier / "illisible.so").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Ouvre_module tries the file.
    std::ofstream(illisible) << "pas une bibliothèque";
    const std::string vrai = PC_MODULE_IMAGE_CONSTRUCTION;
    auto oui = [](void*) { return true; };
    auto non = [](void*) { return false; };
    struct CAS {
        std::vector<std::string> chemins;
        bool accepte;
        bool trouve;
        const char* raison;  // dans l'erreur ; "" : erreur vide
    };
    const CAS cas[] = {
        {{absent}, true, false, ""},
        {{illisible}, true, false, "illisible.so"},
        {{vrai}, false, false, "ne convient pas"},
        // Refusé à l'ouverture, pas arrêté au premier appel.
        {{PC_MODULE_SYMBOLE_ABSENT}, true, false, "pc_fonction_definie_nulle_part"},
        {{absent, illisible, vrai}, true, true, ""},
    };
    for (const CAS& c : cas) {
        SCOPED_TRACE(c.chemins.back() + (c.accepte ? " accepté" : " refusé"));
        // Old text is put in on purpose: the first row finds nothing and expects "", so the call
        // itself must have cleared it.
        std::string erreur = "ancienne";
        void* entree = hote::Ouvre_module(c.chemins, NOM_POINT_ENTREE_IMAGE, c.accepte ? +oui : +non, erreur);
        EXPECT_EQ(entree != nullptr, c.trouve);
        if (*c.raison) {
            EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
        } else if (!c.trouve) {
            EXPECT_EQ(erreur, "");
        }
        if (entree) {
            EXPECT_EQ(reinterpret_cast<POINT_ENTREE_IMAGE>(entree)()->version, VERSION_MODULE_IMAGE);
        }
    }
    std::string erreur;
    // The library loads and oui accepts anything, so only the missing symbol can give null here.
    EXPECT_EQ(hote::Ouvre_module({vrai}, "pas_ce_symbole", oui, erreur), nullptr);
    // Un programme de la construction cherche à côté de lui, puis dans la construction.
    const std::vector<std::string> chemins = hote::Chemins_module("../lib/m.so", "/construit/m.so");
    ASSERT_EQ(chemins.size(), 2u);
    EXPECT_EQ(chemins[0], std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/../lib/m.so");
    EXPECT_EQ(chemins[1], "/construit/m.so");
    std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace pc::terminal
