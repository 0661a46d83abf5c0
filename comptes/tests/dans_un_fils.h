// Un morceau d'essai dans un processus fils (un autre usager, un autre espace
// de processus) : son bilan revient en texte, "" quand tout va.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace essais {

constexpr uid_t PERSONNE = 65534;  // nobody, un usager qui n'est pas root
constexpr uid_t VOISIN = 65533;    // un troisième, pour les dossiers partagés

inline std::string Dans_un_fils(const std::function<std::string()>& morceau) {
    int tube[2];
    if (pipe(tube) != 0) return "pipe";
    const pid_t fils = fork();
    if (fils < 0) return "fork";
    if (fils == 0) {
        close(tube[0]);
        const std::string bilan = morceau();
        if (write(tube[1], bilan.data(), bilan.size()) < 0) _exit(2);
        _exit(0);
    }
    close(tube[1]);
    std::string bilan;
    char bloc[256];
    for (ssize_t n; (n = read(tube[0], bloc, sizeof bloc)) > 0;) bilan.append(bloc, static_cast<std::size_t>(n));
    close(tube[0]);
    int statut = 0;
    waitpid(fils, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) bilan += " (fils fini sur " + std::to_string(statut) + ")";
    return bilan;
}

// Le morceau joué par l'usager uid (il faut être root).
inline std::string En_tant_que(uid_t uid, const std::function<std::string()>& morceau) {
    return Dans_un_fils([&]() -> std::string {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) return "setuid";
        return morceau();
    });
}

}  // namespace essais
