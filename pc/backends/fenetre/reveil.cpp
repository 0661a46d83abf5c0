#include "pc/backends/fenetre/reveil.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace pc::fenetre {

REVEIL::REVEIL() : descripteur(open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY)) {
    if (pipe(tube) != 0) tube[0] = tube[1] = -1;
    fil = std::thread([this] { Veille(); });
}

REVEIL::~REVEIL() {
    {
        std::lock_guard<std::mutex> l(verrou);
        fin = true;
    }
    signal.notify_one();
    if (tube[1] >= 0 && write(tube[1], "x", 1) < 0) {}
    fil.join();
    for (int d : {tube[0], tube[1], descripteur})
        if (d >= 0) close(d);
}

std::uint32_t REVEIL::Type_evenement() {
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

void REVEIL::Arme() {
    {
        std::lock_guard<std::mutex> l(verrou);
        arme = true;
    }
    signal.notify_one();
}

void REVEIL::Veille() {
    for (;;) {
        {
            std::unique_lock<std::mutex> l(verrou);
            signal.wait(l, [this] { return arme || fin; });
            if (fin) return;
        }
        pollfd attentes[2] = {{descripteur, POLLIN, 0}, {tube[0], POLLIN, 0}};
        if (poll(attentes, tube[0] >= 0 ? 2 : 1, -1) < 0) continue;  // signal reçu : on revient
        // Fin demandée, ou terminal raccroché : plus rien à guetter.
        if (attentes[1].revents || !(attentes[0].revents & POLLIN)) return;
        {
            std::lock_guard<std::mutex> l(verrou);
            arme = false;
        }
        SDL_Event e{};
        e.type = Type_evenement();
        SDL_PushEvent(&e);
    }
}

}  // namespace pc::fenetre
