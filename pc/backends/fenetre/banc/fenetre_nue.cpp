// Référence du banc de la fenêtre : le plus petit programme SDL2 qui ouvre la même
// fenêtre (640x480) et y montre une image (bleu 0000AA, la couleur de la première brique),
// sans OpenGL, puis attend qu'on la ferme.
#include <SDL2/SDL.h>

namespace {

void Montre(SDL_Window* fenetre) {
    SDL_Surface* s = SDL_GetWindowSurface(fenetre);
    if (!s) return;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0xAA));
    SDL_UpdateWindowSurface(fenetre);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* fenetre = SDL_CreateWindow("fenetre_nue", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    if (!fenetre) return 1;
    Montre(fenetre);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) Montre(fenetre);
    SDL_Quit();
    return 0;
}
