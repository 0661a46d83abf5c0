// Verrou consultatif d'un fichier : fcntl, pour savoir qui le tient ; il meurt
// avec le processus, même tué. Ce qui ne peut pas être pris, ou dont on ne sait
// pas qui le tient (un autre espace de processus), est tenu : deux programmes
// n'écrivent jamais ensemble.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/backends/disque/disque_posix.h"
#include "pc/backends/disque/erreurs_posix.h"

namespace pc {
namespace {

constexpr int ESSAIS = 8;

// Le même fichier au bout du descripteur et sous le nom.
bool Meme_fichier(int fd, const std::string& chemin) {
    struct stat ouvert {}, nomme {};
    return fstat(fd, &ouvert) == 0 && lstat(chemin.c_str(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
           ouvert.st_ino == nomme.st_ino;
}

// Créé par root pour un usager : à l'usager (propriétaire du modèle ou du dossier).
void Donne(int fd, const std::string& chemin, const std::string& modele) {
    if (geteuid() != 0) return;
    struct stat etat {};
    if ((modele.empty() || stat(modele.c_str(), &etat) != 0) &&
        stat(posix::Coupe_chemin(chemin).first.c_str(), &etat) != 0)
        return;
    if (fchown(fd, etat.st_uid, etat.st_gid) != 0) return;
}

// Le fichier du verrou, ouvert pour écrire ; -1 et errno sinon. Jamais un lien.
int Ouvre_verrou(const std::string& chemin, const std::string& modele) {
    for (int essai = 0; essai < ESSAIS; ++essai) {
        int fd = open(chemin.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = open(chemin.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            Donne(fd, chemin, modele);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

long Detenteur(int fd) {
    struct flock tenu {};
    tenu.l_type = F_WRLCK;
    tenu.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &tenu) == 0 && tenu.l_type != F_UNLCK && tenu.l_pid > 0) return tenu.l_pid;
    return -1;
}

}  // namespace

int DISQUE_POSIX::Verrouille(const std::string& nom, const std::string& modele, bool attendre, POIGNEE& poignee,
                             long& detenteur) {
    detenteur = -1;
    const std::string chemin = Chemin(nom);
    const std::string dossier_du_verrou = posix::Coupe_chemin(chemin).first;
    // Rien ne s'écrit dans un dossier en lecture seule, même par root : pas de verrou à prendre.
    if (posix::Dossier_inscriptible(dossier_du_verrou) != 0) {
        detenteur = 0;
        return posix::ACCES_REFUSE;
    }
    for (int essai = 0; essai < ESSAIS; ++essai) {
        const int fd = Ouvre_verrou(chemin, modele.empty() ? modele : Chemin(modele));
        if (fd < 0) return posix::VERROU_TENU;
        struct stat etat {};
        struct flock verrou {};
        verrou.l_type = F_WRLCK;
        verrou.l_whence = SEEK_SET;
        int pris = -1;
        if (fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
            do pris = fcntl(fd, attendre ? F_SETLKW : F_SETLK, &verrou);
            while (pris != 0 && errno == EINTR && attendre);
        }
        // Effacé ou remplacé entre l'ouverture et le verrou : celui du nom est à reprendre.
        if (pris == 0 && Meme_fichier(fd, chemin)) {
            poignee = fd;
            dossiers_verrouilles[fd] = dossier_du_verrou;
            return 0;
        }
        const bool a_reprendre = pris == 0;
        if (!a_reprendre && (errno == EACCES || errno == EAGAIN)) detenteur = Detenteur(fd);
        close(fd);
        if (!a_reprendre) return posix::VERROU_TENU;
    }
    return posix::VERROU_TENU;
}

bool DISQUE_POSIX::Verrou_en_place(const std::string& nom, POIGNEE poignee) {
    return poignee >= 0 && Meme_fichier(poignee, Chemin(nom));
}

void DISQUE_POSIX::Deverrouille(POIGNEE poignee) {
    dossiers_verrouilles.erase(poignee);
    if (poignee >= 0) close(poignee);
}

bool DISQUE_POSIX::Dossier_d_un_verrou_tenu(const std::string& dossier_du_fichier) const {
    for (const auto& [poignee, d] : dossiers_verrouilles)
        if (d == dossier_du_fichier) return true;
    return false;
}

}  // namespace pc
