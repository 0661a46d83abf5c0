/*
 * Watches the terminal's descriptors from a thread and turns readiness into an SDL event. The
 * thread sleeps on the condition until Arme, then in poll() until something is readable; it
 * disarms itself before pushing the event, so each further event needs a new Arme. The mutex
 * guards arme and fin.
 */
#include "pc/backends/fenetre/reveil.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace pc::fenetre {

REVEIL::REVEIL(std::vector<int> a)
    : terminal(open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY)), autres(std::move(a)) {
    if (pipe2(tube, O_CLOEXEC) != 0) tube[0] = tube[1] = -1;
    fil = std::thread([this] { Veille(); });
}

REVEIL::~REVEIL() {
    {
        std::lock_guard<std::mutex> l(verrou);
        fin = true;
    }
    signal.notify_one();
    // The notification wakes a thread waiting to be armed, the byte one blocked in poll(). The
    // descriptors are closed after the join, when nothing polls them any more.
    if (tube[1] >= 0 && write(tube[1], "x", 1) < 0) {}
    fil.join();
    for (int d : {tube[0], tube[1], terminal})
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

// Vrai si l'un a de quoi lire. Un descripteur raccroché (terminal fermé) n'a plus rien
// à dire : on cesse de le guetter, sinon poll() rendrait la main sans fin.
bool REVEIL::Lisible(const std::vector<pollfd>& attentes) {
    bool lisible = false;
    for (const pollfd& a : attentes) {
        // Tested before the hang-up, so data still pending on a closed terminal is reported first.
        if (a.revents & POLLIN) {
            lisible = true;
            continue;
        }
        if (!a.revents) continue;
        if (a.fd == terminal) {
            close(terminal);
            terminal = -1;
        }
        // Forgotten but not closed, since these belong to the text driver.
        std::replace(autres.begin(), autres.end(), a.fd, -1);
    }
    return lisible;
}

void REVEIL::Veille() {
    for (;;) {
        {
            std::unique_lock<std::mutex> l(verrou);
            signal.wait(l, [this] { return arme || fin; });
            if (fin) return;
        }
        // poll() ignore les descripteurs négatifs.
        std::vector<pollfd> attentes = {{terminal, POLLIN, 0}};
        for (int d : autres) attentes.push_back({d, POLLIN, 0});
        attentes.push_back({tube[0], POLLIN, 0});
        if (poll(attentes.data(), attentes.size(), -1) < 0) continue;  // signal reçu : on revient
        // The pipe was pushed last, hence back().
        if (attentes.back().revents) return;                           // fin demandée
        attentes.pop_back();
        if (!Lisible(attentes)) continue;
        {
            std::lock_guard<std::mutex> l(verrou);
            // Must come before the push: the event may make another thread call Arme at once, and
            // clearing afterwards would lose that request.
            arme = false;
        }
        SDL_Event e{};
        e.type = Type_evenement();
        SDL_PushEvent(&e);
    }
}

}  // namespace pc::fenetre
