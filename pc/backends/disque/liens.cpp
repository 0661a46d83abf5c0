// Liens suivis seulement chez soi, comme fs.protected_symlinks dans un dossier
// collant : un lien posé par un autre, ou qui mène chez un autre, est refusé.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/backends/disque/erreurs_posix.h"

namespace pc::posix {
namespace {

constexpr int LIENS_MAX = 40;  // comme le noyau avant ELOOP

}  // namespace

int Lien_sur(const std::string& chemin) {
    std::string courant = chemin;
    for (int n = 0; n <= LIENS_MAX; ++n) {
        struct stat etat {};
        if (lstat(courant.c_str(), &etat) != 0) return 0;  // absent : rien n'est suivi au-delà
        if (!S_ISLNK(etat.st_mode)) return n == 0 || Proprietaire_permis(etat.st_uid) ? 0 : LIEN_REFUSE;
        if (!Proprietaire_permis(etat.st_uid)) return LIEN_REFUSE;
        char lien[PATH_MAX];
        const ssize_t lus = readlink(courant.c_str(), lien, sizeof lien - 1);
        if (lus <= 0) return LIEN_REFUSE;
        const std::string vers(lien, static_cast<std::size_t>(lus));
        courant = vers.front() == '/' ? vers : Coupe_chemin(courant).first + "/" + vers;
    }
    return LIEN_REFUSE;
}

}  // namespace pc::posix
