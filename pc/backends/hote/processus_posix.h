// Lancement de programmes sur l'hôte : posix_spawnp, sans interpréteur de commandes.
#pragma once
#include "pc/programme/processus.h"

namespace pc {

class LANCEUR_POSIX : public LANCEUR {
public:
    int Lance(const std::vector<std::string>& arguments, std::string& sortie) override;
};

}  // namespace pc
