/*
 * Answers the command-line options shared by the programs, and refuses what it does not know.
 * Prend_option first strips a program's own mode option from argv; Lit_ligne_commande then looks
 * at what is left and returns either nullopt, to start the program, or an exit status. The help
 * and version texts are built whole as strings from the USAGE record, then go through Imprime,
 * which turns a failed write into status 1.
 */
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
    "  NO_COLOR         non vide : pas de couleurs au terminal, les attributs seulement\n"
    "  DISPLAY          l'affichage où s'ouvre la fenêtre (aussi WAYLAND_DISPLAY)\n"
    "  PC_GRAPHIQUE     où va le graphique : fenetre, terminal ou aucun\n"
    "  PC_POLICES       dossier de polices PSF pour la fenêtre (default8x16.psf.gz)\n"
    "                   au lieu de celles du programme\n"
    "  SDL_AUDIODRIVER  pilote du son de la fenêtre (disk : dans un fichier)\n";

// Fields are joined with no separator added, so each non-empty text must bring its own final
// newline. The pointers must not be null, since a string cannot be built from or extended by a
// null one.
std::string Texte_aide(const USAGE& u) {
    std::string t = std::string("Usage : ") + u.nom + " [-h | --help | -V | --version]\n";
    t += u.autres_usages;
    t += u.resume;
    t += "\nSans argument, le programme s'ouvre dans le terminal (80×25 au moins) ;\n"
         "lancé sans terminal, dans une fenêtre.\n";
    t += "\nOptions :\n"
         "  -h, --help     affiche cette aide et sort\n"
         "  -V, --version  affiche le nom, la version et la licence, et sort\n"
         "  --             finit les options\n";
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
    t += "\nSignalez les anomalies à <" PC_ADRESSE_BOGUES ">.\n"
         "Page d'accueil de pc-dos : <" PC_PAGE_ACCUEIL ">.\n";
    return t;
}

// Une sortie standard fermée ou pleine n'est pas un succès.
int Imprime(const std::string& texte, const char* nom) {
    // fputs may only fill the buffer; the flush forces the write, so a full disk shows up here.
    std::fputs(texte.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s : écriture impossible sur la sortie standard\n", nom);
    return 1;
}

// Comme les outils GNU : le nom et la version, les droits, la licence.
std::string Texte_version(const USAGE& u) {
    return std::string(u.nom) + " (pc-dos) " + PC_VERSION + "\n"
           "Copyright (C) " PC_COPYRIGHT "\n"
           "Licence MIT <https://spdx.org/licenses/MIT.html>.\n"
           "Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.\n"
           "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";
}

bool Est(const char* argument, const char* courte, const char* longue) {
    return std::strcmp(argument, courte) == 0 || std::strcmp(argument, longue) == 0;
}

}  // namespace

const char* Version() { return PC_VERSION; }

// Compacts argv in place and removes every occurrence: prog a --x b with nom --x leaves prog a b
// and argc 3. argv[0] is never examined.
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
    // Also covers argc 0, where argv[1] must not be read.
    if (argc <= 1) return std::nullopt;
    const char* argument = argv[1];
    // « -- » finit les options : seul, le programme démarre ; ce qui le suit n'est pas une option.
    if (std::strcmp(argument, "--") == 0 && argc == 2) return std::nullopt;
    const bool aide = Est(argument, "-h", "--help"), version = Est(argument, "-V", "--version");
    if (argc == 2 && aide) return Imprime(Texte_aide(usage), usage.nom);
    if (argc == 2 && version) return Imprime(Texte_version(usage), usage.nom);
    // With argc 2, these three arguments have already returned, so en_trop implies that argv[2]
    // exists. prog --help x reports x as extra, while prog x y reports x as unknown.
    const bool en_trop = aide || version || std::strcmp(argument, "--") == 0;
    const char* fautif = en_trop ? argv[2] : argument;
    std::fprintf(stderr, "%s : argument %s « %s »\nEssayez « %s --help ».\n", usage.nom,
                 en_trop ? "en trop" : "inconnu", fautif, usage.nom);
    return STATUT_USAGE;
}

}  // namespace pc
