// Banc du pilote terminal : octets d'un redessin complet et d'une case changée, temps du
// lancement au premier écran complet. Chaque mesure tourne dans un processus neuf, sur un
// pseudo-terminal de 80x25 que le banc vide au fil de l'eau.
//
//     bench_terminal [répétitions]          (TERM et COLORTERM de l'environnement)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pc/backend.h"
#include "pc/backends/terminal/terminal.h"
#include "pc/programme/demarrage.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/programme.h"

namespace {

// The child's standard streams are the pseudo-terminal being measured, so its figures leave by
// this separate descriptor.
constexpr int FD_RAPPORT = 3;

// The monotonic clock is common to all processes, so the child can subtract a start time taken by
// its parent.
std::int64_t Maintenant_us() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1000000 + t.tv_nsec / 1000;
}

// Un écran chargé : tous les glyphes, une couleur nouvelle toutes les 8 cases.
void Remplit_varie() {
    std::uint8_t* m = pc::Memoire_video();
    for (int i = 0; i < pc::COLONNES * pc::LIGNES_AFFICHEES; ++i) {
        // i % 0xDF stops at 0xDE, so codes run from 0x20 to 0xFE before starting again.
        m[2 * i] = static_cast<std::uint8_t>(0x20 + i % 0xDF);
        // The mask keeps bit 7 of the attribute clear: cells 8 to 15 get 0x25, cells 16 to 23 get
        // 0x4A.
        m[2 * i + 1] = static_cast<std::uint8_t>((i / 8 * 37) & 0x7F);
    }
}

// Un écran de programme ordinaire : fond bleu, texte blanc.
void Remplit_uni() {
    std::uint8_t* m = pc::Memoire_video();
    for (int i = 0; i < pc::COLONNES * pc::LIGNES_AFFICHEES; ++i) {
        m[2 * i] = i % 11 ? 'a' + i % 26 : ' ';
        m[2 * i + 1] = 0x1F;
    }
}

std::uint64_t Octets_presentation() {
    std::uint64_t avant = pc::terminal::Octets_ecrits();
    pc::Backend().Presente_texte(pc::Ecran());
    return pc::terminal::Octets_ecrits() - avant;
}

[[noreturn]] void Enfant(std::int64_t t0, bool varie) {
    pc::Demarre("bench_terminal");
    varie ? Remplit_varie() : Remplit_uni();
    std::uint64_t complet = Octets_presentation();
    // Read after the first presentation and before the next ones, so the figure covers fork, exec,
    // start-up, filling and one full screen.
    std::int64_t demarrage = Maintenant_us() - t0;
    // Row 12, column 40, character byte; the XOR guarantees a change, 'm' to 'l' on the plain
    // screen.
    pc::Memoire_video()[2 * (12 * 80 + 40)] ^= 1;
    std::uint64_t une_case = Octets_presentation();
    // Odd offsets hold the attributes: the plain screen goes from 0x1F to 0x5F, its characters
    // untouched.
    for (int i = 1; i < 4000; i += 2) pc::Memoire_video()[i] ^= 0x40;  // toutes les cases changent
    std::uint64_t toutes = Octets_presentation();
    char rapport[128];
    int n = std::snprintf(rapport, sizeof rapport, "%llu %llu %llu %lld\n", static_cast<unsigned long long>(complet),
                          static_cast<unsigned long long>(une_case), static_cast<unsigned long long>(toutes),
                          static_cast<long long>(demarrage));
    // The line is short enough for the pipe to hold, so the child need not wait for a parent still
    // draining the terminal.
    [[maybe_unused]] ssize_t e = write(FD_RAPPORT, rapport, static_cast<std::size_t>(n));
    pc::Termine(0);
}

struct MESURE {
    unsigned long long complet = 0, une_case = 0, toutes = 0;
    long long demarrage_us = 0;
};

bool Mesure_une_fois(const char* programme, bool varie, MESURE& m) {
    int tube[2];
    if (pipe(tube) != 0) return false;
    winsize taille{25, 80, 0, 0};
    int maitre = -1;
    std::int64_t t0 = Maintenant_us();
    pid_t pid = forkpty(&maitre, nullptr, nullptr, &taille);
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(tube[1], FD_RAPPORT);
        std::string depart = std::to_string(t0);
        execl(programme, programme, "--enfant", depart.c_str(), varie ? "varie" : "uni", nullptr);
        _exit(127);
    }
    // If the parent kept its copy open, the last read would never see end of file after a child
    // that died without reporting.
    close(tube[1]);
    char poubelle[65536];
    // Draining comes before waitpid: a child blocked on a full pseudo-terminal would never exit.
    // The loop ends when read returns 0 or an error, which Linux gives once the other side is
    // closed.
    while (read(maitre, poubelle, sizeof poubelle) > 0) {
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    close(maitre);
    char rapport[128] = {};
    ssize_t n = read(tube[0], rapport, sizeof rapport - 1);
    close(tube[0]);
    return n > 0 && std::sscanf(rapport, "%llu %llu %llu %lld", &m.complet, &m.une_case, &m.toutes, &m.demarrage_us) == 4;
}

// Takes a copy because sorting reorders it. v must not be empty; an even count gives the upper
// middle, index 2 of 4.
template <typename T>
T Mediane(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--enfant") == 0) Enfant(std::atoll(argv[2]), std::strcmp(argv[3], "varie") == 0);
    // Text that is not a number gives 0, raised to 1, so Mediane has at least one value.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* term = std::getenv("TERM");
    const char* colorterm = std::getenv("COLORTERM");
    std::printf("TERM=%s COLORTERM=%s, %d répétitions, médianes :\n", term ? term : "", colorterm ? colorterm : "",
                repetitions);
    for (bool varie : {true, false}) {
        std::vector<unsigned long long> complet, une_case, toutes;
        std::vector<long long> demarrage;
        for (int i = 0; i < repetitions; ++i) {
            MESURE m;
            // Resolved after the fork, this link names the child's own image, still the same
            // program.
            if (!Mesure_une_fois("/proc/self/exe", varie, m)) {
                std::fprintf(stderr, "mesure impossible\n");
                return 1;
            }
            complet.push_back(m.complet);
            une_case.push_back(m.une_case);
            toutes.push_back(m.toutes);
            demarrage.push_back(m.demarrage_us);
        }
        std::printf("  écran %s : premier écran %llu octets, une case changée %llu octets, "
                    "toutes les cases changées %llu octets, lancement -> premier écran %.2f ms\n",
                    varie ? "varié" : "uni  ", Mediane(complet), Mediane(une_case), Mediane(toutes),
                    static_cast<double>(Mediane(demarrage)) / 1000.0);
    }
}
