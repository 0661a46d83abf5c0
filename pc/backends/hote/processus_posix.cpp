#include "pc/backends/hote/processus_posix.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace pc {
namespace {

constexpr std::size_t SORTIE_MAX = 1 << 16;  // assez pour un message ; le reste est lu et jeté

// Le tube est lu jusqu'au bout : un enfant bavard ne reste pas bloqué sur un tube plein.
void Lit_tout(int fd, std::string& sortie) {
    char bloc[4096];
    for (;;) {
        ssize_t n = read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        if (sortie.size() < SORTIE_MAX) sortie.append(bloc, static_cast<std::size_t>(n));
    }
}

int Attend(pid_t pid) {
    int etat = 0;
    while (waitpid(pid, &etat, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(etat)) return WEXITSTATUS(etat);
    return 128 + (WIFSIGNALED(etat) ? WTERMSIG(etat) : 0);
}

}  // namespace

int LANCEUR_POSIX::Lance(const std::vector<std::string>& arguments, std::string& sortie) {
    sortie.clear();
    if (arguments.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) return -1;
    // L'enfant n'a ni le clavier ni l'écran du programme : rien ne brouille le terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDERR_FILENO);
    pid_t pid = 0;
    const int echec = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (echec != 0) {
        close(tube[0]);
        return -1;
    }
    Lit_tout(tube[0], sortie);
    close(tube[0]);
    return Attend(pid);
}

}  // namespace pc
