#include "pc/horloge.h"

#include "pc/backend.h"

namespace pc {
namespace {

// Jour (numéro depuis une origine quelconque) de la dernière lecture des tops.
long dernier_jour = -1;

long Numero_jour(const INSTANT& i) { return (i.an * 12L + i.mois) * 31L + i.jour; }

}  // namespace

DATE_DOS Date_dos() {
    INSTANT i = Backend().Maintenant();
    return {static_cast<std::uint16_t>(i.an), static_cast<std::uint8_t>(i.mois),
            static_cast<std::uint8_t>(i.jour), static_cast<std::uint8_t>(i.jour_semaine)};
}

HEURE_DOS Heure_dos() {
    INSTANT i = Backend().Maintenant();
    std::int64_t cs = i.microsecondes_depuis_minuit / 10000;
    return {static_cast<std::uint8_t>(cs / 360000), static_cast<std::uint8_t>(cs / 6000 % 60),
            static_cast<std::uint8_t>(cs / 100 % 60), static_cast<std::uint8_t>(cs % 100)};
}

std::uint32_t Bios_lit_tops(bool& minuit) {
    INSTANT i = Backend().Maintenant();
    long jour = Numero_jour(i);
    minuit = dernier_jour >= 0 && jour != dernier_jour;
    dernier_jour = jour;
    // 1193180 / 65536 tops par seconde, soit 0x1800B0 tops en 24 heures.
    auto tops = static_cast<std::uint32_t>(i.microsecondes_depuis_minuit * 1193180 / 65536 / 1000000);
    return tops < TOPS_PAR_JOUR ? tops : TOPS_PAR_JOUR - 1;
}

}  // namespace pc
