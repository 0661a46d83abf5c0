// Un navigateur ne lance aucun programme de l'hôte : l'impression le dit à l'usager.
#include "pc/backends/hote/processus_posix.h"

namespace pc {

int LANCEUR_POSIX::Lance(const std::vector<std::string>& arguments, std::string& sortie) {
    sortie = (arguments.empty() ? std::string("ce programme") : arguments[0]) + " n'existe pas dans un navigateur";
    return -1;
}

}  // namespace pc
