// Écriture à côté d'un fichier : nom provisoire unique, cible d'un lien suivie,
// propriétaire et droits repris, remplacement d'un seul coup.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "pc/backends/disque/disque_posix.h"
#include "pc/backends/disque/erreurs_posix.h"

namespace pc {
namespace {

using posix::ACCES_REFUSE;
using posix::Code_ouverture;
using posix::Coupe_chemin;
using posix::Dossier_inscriptible;

constexpr const char* SUFFIXE = ".provisoire";
constexpr int ESSAIS_DE_NOM = 64;

// Un lien est suivi : c'est sa cible qui est remplacée, dans son propre dossier,
// et le lien reste. Une cible absente se résout à côté du lien. Un lien d'un
// autre propriétaire n'est pas suivi du tout.
int Cible(const std::string& chemin, std::string& cible) {
    cible = chemin;
    struct stat etat {};
    if (lstat(chemin.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) return 0;
    if (int code = posix::Lien_sur(chemin)) return code;
    char resolu[PATH_MAX];
    if (realpath(chemin.c_str(), resolu) != nullptr) {
        cible = resolu;
        return 0;
    }
    char lien[PATH_MAX];
    const ssize_t n = readlink(chemin.c_str(), lien, sizeof lien - 1);
    if (n <= 0) return 0;
    const std::string vers(lien, static_cast<std::size_t>(n));
    cible = vers.front() == '/' ? vers : Coupe_chemin(chemin).first + "/" + vers;
    return 0;
}

std::string Prefixe_provisoire(const std::string& base) { return "." + base + "."; }

// Les provisoires d'un processus mort (tué pendant une sauvegarde) sont jetés ;
// ceux d'un processus vivant sont à lui. les_miens : ceux qui portent notre numéro
// aussi, quand nous n'en avons encore fait aucun (après une coupure de courant, le
// programme relancé peut reprendre le numéro de celui qui les a laissés).
void Nettoie_restes(const std::string& dossier, const std::string& base, bool les_miens) {
    DIR* d = opendir(dossier.c_str());
    if (d == nullptr) return;
    const std::string prefixe = Prefixe_provisoire(base);
    const std::string suffixe = SUFFIXE;
    while (dirent* e = readdir(d)) {
        const std::string nom = e->d_name;
        if (nom.size() <= prefixe.size() + suffixe.size() || nom.compare(0, prefixe.size(), prefixe) != 0) continue;
        if (nom.compare(nom.size() - suffixe.size(), suffixe.size(), suffixe) != 0) continue;
        const long pid = std::strtol(nom.c_str() + prefixe.size(), nullptr, 10);
        if (pid <= 0 || (les_miens && pid == getpid()) || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            unlinkat(dirfd(d), nom.c_str(), 0);
    }
    closedir(d);
}

// Une fois par démarrage et par fichier, pas à chaque sauvegarde : lire le dossier entier
// coûterait d'autant plus qu'il est plein. Le dossier est nommé en entier, le courant
// pouvant changer d'un compte (ou d'un essai) à l'autre.
bool Premiere_fois(const std::string& dossier, const std::string& base) {
    static std::mutex garde;
    static std::set<std::string> vus;
    std::string cle = dossier + "/" + base;
    char ici[PATH_MAX];
    if (dossier.front() != '/' && getcwd(ici, sizeof ici) != nullptr) cle = std::string(ici) + "/" + cle;
    const std::lock_guard<std::mutex> verrou(garde);
    return vus.insert(cle).second;
}

// Le masque du processus, lu sans le changer (umask le changerait un instant
// pour tous les fils).
mode_t Masque() {
    FILE* f = std::fopen("/proc/self/status", "r");
    unsigned masque = 022;
    char ligne[128];
    while (f != nullptr && std::fgets(ligne, sizeof ligne, f) != nullptr)
        if (std::sscanf(ligne, "Umask: %o", &masque) == 1) break;
    if (f != nullptr) std::fclose(f);
    return static_cast<mode_t>(masque);
}

// Le propriétaire d'abord : le changer efface les bits spéciaux des droits.
// Un fichier neuf prend ceux de son modèle (le compte dont il est fait), jamais
// plus ouverts ; sans modèle, les droits ordinaires, et root donne le fichier au
// propriétaire du dossier (celui de l'usager).
void Reprend_proprietaire(int fd, const std::string& cible, const std::string& modele) {
    struct stat etat {};
    const bool existe = stat(cible.c_str(), &etat) == 0;
    if (existe || (!modele.empty() && stat(modele.c_str(), &etat) == 0)) {
        if (geteuid() == 0 && fchown(fd, etat.st_uid, etat.st_gid) != 0) return;
        fchmod(fd, etat.st_mode & (existe ? 07777 : 0666));
        return;
    }
    if (geteuid() == 0 && stat(Coupe_chemin(cible).first.c_str(), &etat) == 0 &&
        fchown(fd, etat.st_uid, etat.st_gid) != 0)
        return;
    fchmod(fd, 0666 & ~Masque());
}

std::string Au_hasard() {
    static std::mt19937_64 tirage{std::random_device{}()};
    return std::to_string(tirage() % 1000000000ULL);
}

}  // namespace

int DISQUE_POSIX::Cree_a_cote(const std::string& nom, POIGNEE& poignee, std::string& provisoire,
                              std::string& cible, const std::string& modele) {
    if (int code = Cible(Chemin(nom), cible)) return code;
    if (int code = posix::Verifie_ecriture_permise(cible)) return code;
    const auto [dossier_cible, base] = Coupe_chemin(cible);
    if (int code = Dossier_inscriptible(dossier_cible)) return code;
    if (Premiere_fois(dossier_cible, base)) Nettoie_restes(dossier_cible, base, true);
    for (int essai = 0; essai < ESSAIS_DE_NOM; ++essai) {
        provisoire = dossier_cible + "/" + Prefixe_provisoire(base) + std::to_string(getpid()) + "-" + Au_hasard() +
                     SUFFIXE;
        // Jamais un fichier déjà là, jamais un lien posé à ce nom.
        // Fermé aux autres jusqu'à ce que ses droits soient ceux de son modèle.
        const int fd = open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            Reprend_proprietaire(fd, cible, modele.empty() ? modele : Chemin(modele));
            poignee = fd;
            return 0;
        }
        if (errno != EEXIST && errno != EINTR) return Code_ouverture(errno);
        // Un nom déjà pris : peut-être le reste d'un processus mort au même numéro.
        if (errno == EEXIST) Nettoie_restes(dossier_cible, base, false);
    }
    return ACCES_REFUSE;
}

// Même forme de nom qu'un provisoire : celui d'un processus tué est jeté de même.
int DISQUE_POSIX::Garde(const std::string& nom, std::string& garde) {
    const auto [dossier, base] = Coupe_chemin(Chemin(nom));
    for (int essai = 0; essai < ESSAIS_DE_NOM; ++essai) {
        garde = dossier + "/" + Prefixe_provisoire(base) + std::to_string(getpid()) + "-" + Au_hasard() + "-garde" +
                SUFFIXE;
        if (link(Chemin(nom).c_str(), garde.c_str()) == 0) return 0;
        if (errno != EEXIST) return Code_ouverture(errno);
    }
    return ACCES_REFUSE;
}

int DISQUE_POSIX::Echange(const std::string& de, const std::string& vers) {
#ifdef RENAME_EXCHANGE
    if (renameat2(AT_FDCWD, Chemin(de).c_str(), AT_FDCWD, Chemin(vers).c_str(), RENAME_EXCHANGE) == 0) return 0;
    // Un système qui ne sait pas échanger le dit de plusieurs façons (EINVAL, ENOSYS,
    // EXDEV...) : le lien d'avant s'y essaie, et dit lui-même une vraie erreur.
    return errno == ENOENT ? 2 : 1;
#else
    (void)de;
    (void)vers;
    return 1;
#endif
}

int DISQUE_POSIX::Remplace(const std::string& de, const std::string& vers) {
    if (rename(Chemin(de).c_str(), Chemin(vers).c_str()) != 0) return Code_ouverture(errno);
    return 0;
}

// Le nouveau nom ne survit à une coupure que si le dossier est sur disque.
int DISQUE_POSIX::Synchronise_dossier(const std::string& nom) {
    const int d = open(Coupe_chemin(Chemin(nom)).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return posix::DEFAUT_ECRITURE;
    const int resultat = fsync(d) == 0 ? 0 : posix::DEFAUT_ECRITURE;
    close(d);
    return resultat;
}

// La cible, celle que Cree_a_cote remplacerait, doit pouvoir s'écrire en place
// (access voit aussi le propriétaire et un montage en lecture seule) et son
// dossier recevoir le provisoire.
int DISQUE_POSIX::Ecriture_possible(const std::string& nom) {
    std::string cible;
    if (int code = Cible(Chemin(nom), cible)) return code;
    if (int code = posix::Verifie_ecriture_permise(cible)) return code;
    if (access(cible.c_str(), W_OK) != 0 && errno != ENOENT) return ACCES_REFUSE;
    return Dossier_inscriptible(Coupe_chemin(cible).first);
}

}  // namespace pc
