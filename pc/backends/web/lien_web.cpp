// Pas de liens physiques dans le système de fichiers d'emscripten (link y échoue) : une
// copie garde l'ancien contenu sous l'autre nom, ce que le disque attend du lien (le
// fichier gardé est ensuite remplacé par un renommage, jamais réécrit sur place).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

extern "C" int link(const char* de, const char* vers) {
    const int source = open(de, O_RDONLY);
    if (source < 0) return -1;
    const int cible = open(vers, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (cible < 0) {
        const int e = errno;
        close(source);
        errno = e;
        return -1;
    }
    char bloc[8192];
    ssize_t n = 0;
    bool complet = true;
    while (complet && (n = read(source, bloc, sizeof bloc)) > 0) complet = write(cible, bloc, n) == n;
    complet = complet && n == 0;
    close(source);
    close(cible);
    if (complet) return 0;
    unlink(vers);
    errno = EIO;
    return -1;
}
