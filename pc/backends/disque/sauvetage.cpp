// Sauvetage : quand un fichier ne peut pas être écrit à sa place, son contenu va
// dans le dossier d'état de l'utilisateur ($XDG_STATE_HOME/comptes, sinon
// ~/.local/state/comptes), sous un nom neuf.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "pc/backends/disque/disque_posix.h"
#include "pc/backends/disque/erreurs_posix.h"

namespace pc {
namespace {

// Bounds the names tried within Sauvetage: the bare one, then suffixes -1 to -99.
constexpr int ESSAIS_DE_NOM = 100;

// A relative value is ignored, since it would depend on the current directory. An empty result
// means no usable place, which Sauvetage turns into code 3.
std::string Dossier_etat() {
    const char* etat = std::getenv("XDG_STATE_HOME");
    if (etat != nullptr && etat[0] == '/') return std::string(etat) + "/comptes";
    const char* maison = std::getenv("HOME");
    if (maison != nullptr && maison[0] == '/') return std::string(maison) + "/.local/state/comptes";
    return {};
}

bool Cree_dossiers(const std::string& chemin) {
    // For "/a/b" the loop makes "/" then "/a", and the last mkdir makes "/a/b". EEXIST counts as
    // success, so existing parents are no obstacle.
    for (std::size_t barre = 1; barre != std::string::npos; barre = chemin.find('/', barre + 1)) {
        const std::string partie = chemin.substr(0, barre);
        if (mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return mkdir(chemin.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string Horodatage() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local {};
    localtime_r(&maintenant, &local);
    char texte[32];
    std::strftime(texte, sizeof texte, "%Y%m%d-%H%M%S", &local);
    return texte;
}

// Success is reported only after fsync, so data still waiting in the cache does not count as
// saved.
int Ecrit_tout(int fd, const void* octets, std::size_t taille) {
    const auto* o = static_cast<const char*>(octets);
    while (taille > 0) {
        const ssize_t n = write(fd, o, taille);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return posix::Disque_plein(errno) ? 101 : posix::DEFAUT_ECRITURE;
        o += n;
        taille -= static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0 ? 0 : posix::DEFAUT_ECRITURE;
}

}  // namespace

int DISQUE_POSIX::Sauvetage(const std::string& nom, const void* octets, std::size_t taille, std::string& chemin) {
    const std::string dossier_etat = Dossier_etat();
    if (dossier_etat.empty() || !Cree_dossiers(dossier_etat)) return 3;
    const std::string base = dossier_etat + "/" + nom + "." + Horodatage();
    int fd = -1;
    for (int n = 0; n < ESSAIS_DE_NOM && fd < 0; ++n) {
        chemin = n == 0 ? base : base + "-" + std::to_string(n);
        // O_EXCL refuses a name already taken, so an earlier rescue is never overwritten. Two
        // rescues of one name in the same second share a timestamp, and the second gets "-1".
        // Errors other than EEXIST end the search at once.
        fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return posix::Code_ouverture(errno);
    }
    if (fd < 0) return posix::ACCES_REFUSE;
    int code = Ecrit_tout(fd, octets, taille);
    // A write error keeps priority over a close error, and either one removes the incomplete file.
    if (close(fd) != 0 && code == 0) code = posix::DEFAUT_ECRITURE;
    if (code != 0) unlink(chemin.c_str());
    // The new directory entry needs its own sync to survive a crash; if that fails, its code is
    // returned but the file stays.
    return code == 0 ? Synchronise_dossier(chemin) : code;
}

}  // namespace pc
