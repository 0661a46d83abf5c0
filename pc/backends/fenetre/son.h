// Le haut-parleur par l'audio SDL : une onde carrée ; sans périphérique, le silence.
#pragma once
#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <memory>

#include "pc/backends/fenetre/onde_carree.h"

namespace pc::fenetre {

class SON {
public:
    SON() = default;
    ~SON();
    SON(const SON&) = delete;
    SON& operator=(const SON&) = delete;

    // Ne bloque jamais : le programme garde son minutage, avec ou sans son.
    void Haut_parleur(double frequence);
    // La sonnerie du BIOS : un bip bref, sous le haut-parleur s'il joue.
    void Bip();
    void Ferme();

private:
    bool Ouvre();
    static void Remplit(void* moi, Uint8* flux, int octets);

    SDL_AudioDeviceID peripherique = 0;
    bool essaye = false;
    int taux = 0;
    std::unique_ptr<ONDE_CARREE> onde;
    double frequence = 0;
    std::int64_t bip_restant = 0;  // en échantillons
};

}  // namespace pc::fenetre
