// Verrou consultatif d'un fichier : fcntl, pour savoir qui le tient ; il meurt
// avec le processus, même tué.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/backends/disque/disque_posix.h"
#include "pc/backends/disque/erreurs_posix.h"

namespace pc {

int DISQUE_POSIX::Verrouille(const std::string& nom, POIGNEE& poignee, long& detenteur) {
    detenteur = 0;
    const std::string chemin = Chemin(nom);
    int fd = open(chemin.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // Rien n'est créé dans un dossier en lecture seule, même par root.
    if (fd < 0 && errno == ENOENT) {
        if (int code = posix::Dossier_inscriptible(posix::Coupe_chemin(chemin).first)) return code;
        fd = open(chemin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) return posix::Code_ouverture(errno);
    struct flock verrou {};
    verrou.l_type = F_WRLCK;
    verrou.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &verrou) == 0) {
        poignee = fd;
        return 0;
    }
    const int erreur = errno;
    if (erreur == EACCES || erreur == EAGAIN) {
        struct flock tenu {};
        tenu.l_type = F_WRLCK;
        tenu.l_whence = SEEK_SET;
        if (fcntl(fd, F_GETLK, &tenu) == 0 && tenu.l_type != F_UNLCK) detenteur = tenu.l_pid;
    }
    close(fd);
    return posix::ACCES_REFUSE;
}

void DISQUE_POSIX::Deverrouille(POIGNEE poignee) {
    if (poignee >= 0) close(poignee);
}

}  // namespace pc
