#include "pc/backends/disque/disque_posix.h"

#include "pc/backends/disque/erreurs_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pc {
namespace {

using posix::Code_ouverture;
using posix::DEFAUT_ECRITURE;
using posix::DEFAUT_LECTURE;
using posix::Disque_plein;
using posix::Verifie_ecriture_permise;

// Jamais bloqué par ce qui n'est pas un fichier (un tube nommé attendrait son
// écrivain sans fin) : ouvert sans attente, refusé s'il n'est pas un fichier
// ordinaire, puis rendu aux lectures ordinaires.
int Ouvre_chemin(const std::string& chemin, int drapeaux, DISQUE::POIGNEE& poignee) {
    if (int code = posix::Lien_sur(chemin)) return code;
    // Ce qui n'était pas un lien à la vérification ne le devient pas avant l'ouverture ;
    // un lien changé entre-temps est jugé sur le fichier ouvert.
    struct stat lien {};
    const bool par_un_lien = lstat(chemin.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode);
    if (!par_un_lien) drapeaux |= O_NOFOLLOW;
    int fd;
    do fd = open(chemin.c_str(), drapeaux | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ELOOP) return posix::LIEN_REFUSE;
    if (fd < 0) return errno == ENXIO ? posix::ACCES_REFUSE : Code_ouverture(errno, (drapeaux & O_ACCMODE) == O_RDONLY);
    struct stat etat {};
    const bool refuse = fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0;
    if (refuse || (par_un_lien && !posix::Proprietaire_permis(etat.st_uid))) {
        close(fd);
        return refuse ? posix::ACCES_REFUSE : posix::LIEN_REFUSE;
    }
    poignee = fd;
    return 0;
}

// Sans suivre de lien, jamais bloqué par un tube (O_NONBLOCK ne change rien aux lectures
// d'un fichier ordinaire : il reste).
int Ouvre_sans_lien(const std::string& chemin, int drapeaux) {
    int fd;
    do fd = open(chemin.c_str(), drapeaux | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

int DISQUE_POSIX::Liste(std::vector<std::string>& noms) {
    noms.clear();
    DIR* d = opendir(dossier.c_str());
    if (d == nullptr) return 3;
    while (dirent* e = readdir(d)) {
        std::string nom = e->d_name;
        if (nom != "." && nom != "..") noms.push_back(nom);
    }
    closedir(d);
    return 0;
}

bool DISQUE_POSIX::Existe(const std::string& nom) {
    struct stat etat {};
    // lstat does not follow a final symbolic link, so a dangling link counts as existing.
    return lstat(Chemin(nom).c_str(), &etat) == 0;
}

int DISQUE_POSIX::Ouvre(const std::string& nom, MODE_DOS mode, POIGNEE& poignee) {
    const std::string chemin = Chemin(nom);
    if (mode != MODE_DOS::LECTURE)
        if (int code = Verifie_ecriture_permise(chemin)) return code;
    const int drapeaux = mode == MODE_DOS::LECTURE ? O_RDONLY : mode == MODE_DOS::ECRITURE ? O_WRONLY : O_RDWR;
    return Ouvre_chemin(chemin, drapeaux, poignee);
}

// Le cas courant en un open et un fstat ; un lien (rare) passe par le chemin ordinaire qui
// le vérifie. Refusé s'il n'est pas un fichier ordinaire ; le fstat donne la taille et les
// bits d'écriture. Pour le droit d'écrire, ouvert d'abord aussi pour écrire : s'il s'ouvre,
// le système le permet (droits, système de fichiers, fichier immuable), sans access ; sinon,
// ouvert pour lire seulement et access le dit comme avant. Puis le dossier qui recevra le
// provisoire.
int DISQUE_POSIX::Ouvre_lecture(const std::string& nom, POIGNEE& poignee, std::uint64_t& taille, int* ecriture) {
    const std::string chemin = Chemin(nom);
    int fd = ecriture != nullptr ? Ouvre_sans_lien(chemin, O_RDWR) : -1;
    const bool ouvert_pour_ecrire = fd >= 0;
    // Absent ou lien : l'ouverture pour lire seulement ne dirait pas autre chose.
    if (fd < 0 && (ecriture == nullptr || (errno != ENOENT && errno != ELOOP))) fd = Ouvre_sans_lien(chemin, O_RDONLY);
    if (fd < 0 && errno == ELOOP) return DISQUE::Ouvre_lecture(nom, poignee, taille, ecriture);
    if (fd < 0) return errno == ENXIO ? posix::ACCES_REFUSE : Code_ouverture(errno, true);
    struct stat etat {};
    if (fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        close(fd);
        return posix::ACCES_REFUSE;
    }
    taille = static_cast<std::uint64_t>(etat.st_size);
    if (ecriture != nullptr) *ecriture = Ecriture_apres_ouverture(chemin, etat, ouvert_pour_ecrire);
    poignee = fd;
    return 0;
}

// Le fichier ouvert peut-il être remplacé par une sauvegarde ? Ses bits, son ouverture pour
// écrire, puis son dossier, sauf celui d'un verrou que ce programme tient.
int DISQUE_POSIX::Ecriture_apres_ouverture(const std::string& chemin, const struct stat& etat, bool ouvert_pour_ecrire) const {
    if (posix::Sans_droit_d_ecriture(etat) || !(ouvert_pour_ecrire || access(chemin.c_str(), W_OK) == 0))
        return posix::ACCES_REFUSE;
    const std::string dossier_du_fichier = posix::Coupe_chemin(chemin).first;
    if (ouvert_pour_ecrire && Dossier_d_un_verrou_tenu(dossier_du_fichier)) return 0;
    return posix::Dossier_inscriptible(dossier_du_fichier, ouvert_pour_ecrire);
}

int DISQUE_POSIX::Cree(const std::string& nom, POIGNEE& poignee) {
    const std::string chemin = Chemin(nom);
    if (int code = Verifie_ecriture_permise(chemin)) return code;
    return Ouvre_chemin(chemin, O_WRONLY | O_CREAT | O_TRUNC, poignee);
}

int DISQUE_POSIX::Lit(POIGNEE poignee, void* tampon, std::size_t taille, std::size_t& lus) {
    lus = 0;
    auto* octets = static_cast<char*>(tampon);
    // read may return less than asked, so a short lus with code 0 means the end of the file was
    // reached.
    while (lus < taille) {
        const ssize_t n = read(poignee, octets + lus, taille - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return DEFAUT_LECTURE;
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    return 0;
}

int DISQUE_POSIX::Ecrit(POIGNEE poignee, const void* tampon, std::size_t taille, std::size_t& ecrits) {
    ecrits = 0;
    const auto* octets = static_cast<const char*>(tampon);
    // If 1000 bytes are asked and the disk fills after 600, the result is 0 with ecrits at 600, so
    // callers must compare ecrits with taille.
    while (ecrits < taille) {
        const ssize_t n = write(poignee, octets + ecrits, taille - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && Disque_plein(errno)) return 0;  // écriture courte : la couche en fera le code
        if (n < 0) return DEFAUT_ECRITURE;
        ecrits += static_cast<std::size_t>(n);
    }
    return 0;
}

int DISQUE_POSIX::Taille(POIGNEE poignee, std::uint64_t& taille) {
    struct stat etat {};
    if (fstat(poignee, &etat) != 0) return DEFAUT_LECTURE;
    taille = static_cast<std::uint64_t>(etat.st_size);
    return 0;
}

int DISQUE_POSIX::Synchronise(POIGNEE poignee) {
    if (fsync(poignee) == 0) return 0;
    return Disque_plein(errno) ? 101 : DEFAUT_ECRITURE;
}

int DISQUE_POSIX::Ferme(POIGNEE poignee) {
    // On Linux the descriptor is already released when close reports EINTR; closing again could
    // hit another file.
    if (close(poignee) == 0 || errno == EINTR) return 0;
    return Disque_plein(errno) ? 101 : DEFAUT_ECRITURE;
}

int DISQUE_POSIX::Supprime(const std::string& nom) {
    if (unlink(Chemin(nom).c_str()) == 0) return 0;
    return Code_ouverture(errno);
}

}  // namespace pc
