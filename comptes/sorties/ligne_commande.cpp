/*
 * Runs the export or import command named by the first argument, without a screen, and returns its
 * status; other lines yield nullopt.
 */
#include "comptes/sorties/ligne_commande.h"

#include <string>
#include <vector>

#include "comptes/sorties/commande_export.h"
#include "comptes/sorties/commande_import.h"
#include "pc/programme/demarrage.h"

namespace comptes {

std::optional<int> Ligne_commande_export(int argc, char** argv) {
    if (argc < 2 || !(Est_commande_export(argv[1]) || Est_commande_import(argv[1]))) return std::nullopt;
    pc::Demarre_sans_ecran();
    // Drops the program name; the option stays at index 0.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Est_commande_import(argv[1]) ? Commande_import(arguments) : Commande_export(arguments);
}

}  // namespace comptes
