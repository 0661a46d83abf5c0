#include "pc/programme.h"

#include <cstdlib>

#include "pc/backend.h"

namespace pc {

void Termine(int statut) {
    Backend().Termine(statut);
    std::exit(statut);  // un pilote rend toujours la main par exit ou par exception
}

void Ecrit_sortie_standard(std::string_view cp437) { Backend().Sortie_standard(cp437); }

}  // namespace pc
