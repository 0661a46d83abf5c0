// Codes du DOS pour les erreurs de l'hôte, et ce qu'il faut savoir d'un chemin.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace pc::posix {

constexpr int TROP_DE_FICHIERS = 4;
constexpr int ACCES_REFUSE = 5;
constexpr int DEFAUT_ECRITURE = 29;
constexpr int DEFAUT_LECTURE = 30;
constexpr int VERROU_TENU = 33;
constexpr int DISQUE_PLEIN = 39;
constexpr int LIEN_REFUSE = 120;

// Un disque plein ou un défaut du support se disent tels quels, pas en accès refusé.
inline int Code_ouverture(int erreur, bool lecture = false) {
    switch (erreur) {
        case ENOENT: return 2;
        case ENOTDIR: case ENAMETOOLONG: case ELOOP: return 3;
        case EMFILE: case ENFILE: return TROP_DE_FICHIERS;
        case ENOSPC: case EDQUOT: return DISQUE_PLEIN;
        case EIO: return lecture ? DEFAUT_LECTURE : DEFAUT_ECRITURE;
        default: return ACCES_REFUSE;
    }
}

inline bool Disque_plein(int erreur) { return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG; }

// Même pour root, une entrée sans aucun droit d'écriture est en lecture seule,
// comme un fichier marqué ainsi sous DOS.
inline bool Sans_bits_d_ecriture(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }
inline bool Sans_droit_d_ecriture(const struct stat& etat) { return Sans_bits_d_ecriture(etat.st_mode); }

// 0 si chemin est absent ou peut être écrit ; 5 pour un dossier ou une entrée
// sans droit d'écriture.
inline int Verifie_ecriture_permise(const std::string& chemin) {
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) != 0) return errno == ENOENT ? 0 : Code_ouverture(errno);
    if (S_ISDIR(etat.st_mode) || Sans_droit_d_ecriture(etat)) return ACCES_REFUSE;
    return 0;
}

inline int Dossier_de_root_inscriptible(const std::string& dossier) {
#ifdef STATX_ATTR_IMMUTABLE
    struct statx etat {};
    if (statx(AT_FDCWD, dossier.c_str(), 0, STATX_MODE, &etat) != 0) return Code_ouverture(errno);
    if (Sans_bits_d_ecriture(etat.stx_mode)) return ACCES_REFUSE;
    return (etat.stx_attributes & STATX_ATTR_IMMUTABLE) ? ACCES_REFUSE : 0;
#else  // système de fichiers du navigateur : ni statx ni fichiers immuables
    struct stat etat {};
    if (stat(dossier.c_str(), &etat) != 0) return Code_ouverture(errno);
    return Sans_droit_d_ecriture(etat) ? ACCES_REFUSE : 0;
#endif
}

// Il faut écrire dans un dossier pour y créer un fichier ou y renommer. access juge avec
// l'usager réel : hors root, il refuse déjà un dossier sans aucun droit d'écriture (ni
// propriétaire ni liste de droits ne passe outre), et échoue comme stat sur un chemin
// absent ; le stat ne sert qu'à root. Retenu une fois : on ne redevient pas root, au pire
// un fils passé à un autre usager fait le stat de trop.
//
// Un fichier du dossier vient de s'ouvrir pour écrire : son système de fichiers n'est pas
// en lecture seule, et pour root un seul statx dit le reste (bits, dossier immuable).
inline int Dossier_inscriptible(const std::string& dossier, bool systeme_inscriptible = false) {
    static const bool root = getuid() == 0;
    if (!root) return access(dossier.c_str(), W_OK | X_OK) == 0 ? 0 : Code_ouverture(errno);
    if (systeme_inscriptible) return Dossier_de_root_inscriptible(dossier);
    struct stat etat {};
    if (stat(dossier.c_str(), &etat) != 0) return Code_ouverture(errno);
    if (Sans_droit_d_ecriture(etat)) return ACCES_REFUSE;
    return access(dossier.c_str(), W_OK | X_OK) == 0 ? 0 : ACCES_REFUSE;
}

// 0 si chemin n'est pas un lien, ou si chaque lien de la chaîne et la cible
// sont à celui qui lance le programme ou à root ; LIEN_REFUSE sinon. Un lien
// d'un autre ferait écrire (ou lire) ici un fichier qu'il ne peut pas toucher.
int Lien_sur(const std::string& chemin);
inline bool Proprietaire_permis(uid_t proprietaire) { return proprietaire == geteuid() || proprietaire == 0; }

// Dossier et dernier élément d'un chemin ("./ABC.$1" : "." et "ABC.$1").
inline std::pair<std::string, std::string> Coupe_chemin(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return {".", chemin};
    return {barre == 0 ? "/" : chemin.substr(0, barre), chemin.substr(barre + 1)};
}

}  // namespace pc::posix
