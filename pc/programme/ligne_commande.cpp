#include "pc/programme/ligne_commande.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "pc/programme/version.h"

namespace pc {

namespace {

// Ce que lit la plate-forme, quel que soit le programme.
constexpr const char* ENVIRONNEMENT_COMMUN =
    "  TERM             le terminal (xterm-256color, tmux-256color...), lu dans terminfo\n"
    "  COLORTERM        truecolor ou 24bit : la palette VGA exacte dans le terminal\n"
    "  DISPLAY          l'affichage où s'ouvre la fenêtre (aussi WAYLAND_DISPLAY)\n"
    "  PC_GRAPHIQUE     où va le graphique : fenetre, terminal ou aucun\n"
    "  PC_POLICES       dossier des polices PSF de la fenêtre\n"
    "                   (par défaut celles de console-data et console-setup-linux)\n"
    "  SDL_AUDIODRIVER  pilote du son de la fenêtre (disk : dans un fichier)\n";

std::string Texte_aide(const USAGE& u) {
    std::string t = std::string("Usage : ") + u.nom + " [--help | --version]\n";
    t += u.autres_usages;
    t += u.resume;
    t += "\nSans argument, le programme s'ouvre dans le terminal (80×25 au moins) ;\n"
         "lancé sans terminal, dans une fenêtre.\n";
    t += "\nOptions :\n"
         "  --help     affiche cette aide et sort\n"
         "  --version  affiche le nom et la version et sort\n";
    t += u.options;
    t += "\nTouches :\n";
    t += u.touches;
    t += "\nFichiers :\n";
    t += u.fichiers;
    t += "\nEnvironnement :\n";
    t += ENVIRONNEMENT_COMMUN;
    t += u.environnement;
    t += "\nÉtat de sortie :\n";
    t += u.statuts;
    t += "  64  argument inconnu\n";
    return t;
}

// Une sortie standard fermée ou pleine n'est pas un succès.
int Imprime(const std::string& texte, const char* nom) {
    std::fputs(texte.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s : écriture impossible sur la sortie standard\n", nom);
    return 1;
}

}  // namespace

const char* Version() { return PC_VERSION; }

bool Prend_option(int& argc, char** argv, const char* nom) {
    bool prise = false;
    int garde = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], nom) == 0) prise = true;
        else argv[garde++] = argv[i];
    }
    argc = garde;
    return prise;
}

std::optional<int> Lit_ligne_commande(int argc, char** argv, const USAGE& usage) {
    if (argc <= 1) return std::nullopt;
    const char* argument = argv[1];
    if (argc == 2 && std::strcmp(argument, "--help") == 0)
        return Imprime(Texte_aide(usage), usage.nom);
    if (argc == 2 && std::strcmp(argument, "--version") == 0)
        return Imprime(std::string(usage.nom) + " " + PC_VERSION + "\n", usage.nom);
    const bool en_trop = std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "--version") == 0;
    const char* fautif = en_trop ? argv[2] : argument;
    std::fprintf(stderr, "%s : argument %s « %s »\nEssayez « %s --help ».\n", usage.nom,
                 en_trop ? "en trop" : "inconnu", fautif, usage.nom);
    return STATUT_USAGE;
}

}  // namespace pc
