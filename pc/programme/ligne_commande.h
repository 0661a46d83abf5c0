// Ligne de commande commune aux programmes : --help, --version, et le refus du reste.
// Lue avant la mise en service de la plate-forme : elle ne demande ni terminal ni fenêtre.
#pragma once
#include <optional>

namespace pc {

// Ce que l'aide d'un programme dit de lui ; les parties communes (options --help et
// --version, variables d'environnement de la plate-forme, statut 64) s'y ajoutent.
// Chaque texte est en UTF-8, lignes finies par '\n', "" quand il n'y a rien.
struct USAGE {
    const char* nom;
    const char* resume;         // une ou deux lignes : ce qu'est le programme
    const char* autres_usages;  // lignes « nom OPTIONS... » en plus de la forme commune
    const char* options;        // options propres, déjà alignées
    const char* touches;
    const char* fichiers;
    const char* environnement;  // variables propres au programme
    const char* statuts;        // statuts propres ; 64 est ajouté
};

// Statut de l'argument refusé (EX_USAGE).
inline constexpr int STATUT_USAGE = 64;

// Sans argument : nullopt, le programme démarre. --help ou --version : le texte sur la
// sortie standard et 0 (1 si elle ne peut pas s'écrire). Autre chose : un message court
// sur la sortie d'erreur et STATUT_USAGE.
std::optional<int> Lit_ligne_commande(int argc, char** argv, const USAGE& usage);

// Retire de la ligne de commande l'option nom (un mode du programme) où qu'elle soit, avant
// Lit_ligne_commande ; vrai si elle y était.
bool Prend_option(int& argc, char** argv, const char* nom);

// La version du projet, celle de CMake.
const char* Version();

}  // namespace pc
