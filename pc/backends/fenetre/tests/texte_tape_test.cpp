// Le texte que la fenêtre reçoit de SDL (méthode de saisie, touches mortes), sur le pilote
// vidéo factice : ce que la page 437 n'a pas arrive approché, jamais perdu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <SDL2/SDL.h>

#include "pc/backends/fenetre/fenetre.h"
#include "pc/texte/bios.h"

namespace pc::fenetre {
namespace {

TEST(TEXTE_TAPE, HorsDeLaPage437Translittere) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string erreur;
    std::unique_ptr<FENETRE> f = FENETRE::Cree("essai", true, erreur);
    ASSERT_TRUE(f && f->Graphique_possible() && f->Ouvre_texte()) << erreur;
    Installe_backend(f.get());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Èé€Œ");
    SDL_PushEvent(&e);
    f->Attend_entree(0);
    std::string lu;
    while (Bios_touche_prete()) lu += static_cast<char>(Bios_lit_clavier() & 0xFF);
    EXPECT_EQ(lu, "E\x82" "EUROE");  // é est dans la page 437 : 0x82
    f->Rend();
    Installe_backend(nullptr);
}

}  // namespace
}  // namespace pc::fenetre
