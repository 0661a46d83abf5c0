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

}  // namespace pc::fenetre
