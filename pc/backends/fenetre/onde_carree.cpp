#include "pc/backends/fenetre/onde_carree.h"

#include <algorithm>

namespace pc::fenetre {

void ONDE_CARREE::Produit(std::int16_t* sortie, int n) {
    const double pas_volume = 1.0 / (RAMPE_S * taux);
    // Au-delà de la moitié du taux, l'onde ne se représente plus : on se tait.
    const bool audible = frequence > 0 && frequence < taux / 2.0;
    if (audible) dernier_pas = frequence / taux;
    for (int i = 0; i < n; ++i) {
        volume = audible ? std::min(1.0, volume + pas_volume) : std::max(0.0, volume - pas_volume);
        // Pendant la descente vers le silence, la dernière note continue de sonner.
        if (volume > 0) {
            phase += dernier_pas;
            if (phase >= 1) phase -= 1;
        }
        double signe = phase < 0.5 ? 1.0 : -1.0;
        sortie[i] = static_cast<std::int16_t>(signe * volume * AMPLITUDE);
    }
}

}  // namespace pc::fenetre
