/*
 * Reads environment variables to tell whether a display is announced and which SDL video drivers
 * to try, an empty variable counting as unset.
 */
#include "pc/backends/fenetre/affichage_annonce.h"

#include <cstdlib>

namespace pc::fenetre {
namespace {

bool Variable(const char* nom) {
    const char* v = std::getenv(nom);
    return v && *v;
}

}  // namespace

bool Affichage_annonce() {
    return Variable("DISPLAY") || Variable("WAYLAND_DISPLAY") || Variable("SDL_VIDEODRIVER");
}

const char* Pilotes_video_annonces() {
    if (Variable("SDL_VIDEODRIVER")) return nullptr;
    // DISPLAY is not consulted here.
    if (!Variable("WAYLAND_DISPLAY")) return "x11";
    return Variable("DISPLAY") ? "wayland,x11" : "wayland";
}

}  // namespace pc::fenetre
