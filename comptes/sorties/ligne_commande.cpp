#include "comptes/sorties/ligne_commande.h"

#include <string>
#include <vector>

#include "comptes/sorties/commande_export.h"
#include "pc/programme/demarrage.h"

namespace comptes {

std::optional<int> Ligne_commande_export(int argc, char** argv) {
    if (argc < 2 || !Est_commande_export(argv[1])) return std::nullopt;
    pc::Demarre_sans_ecran();
    return Commande_export(std::vector<std::string>(argv + 1, argv + argc));
}

}  // namespace comptes
