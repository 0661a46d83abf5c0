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
    // t : le temps de l'hôte, en microsecondes.
    void Haut_parleur(double frequence, std::int64_t t);
    // La sonnerie du BIOS : un bip bref, sous le haut-parleur s'il joue.
    void Bip(std::int64_t t);
    void Ferme();

    // Un périphérique ouvert débite sans cesse, même du silence : après un moment sans
    // rien à jouer, on le ferme ; il se rouvre au son suivant.
    void Repos(std::int64_t t);
    std::int64_t Echeance_repos() const;  // INT64_MAX : rien à fermer
    bool Ouvert() const { return peripherique != 0; }
    static constexpr std::int64_t REPOS_US = 2000000;

private:
    bool Ouvre();
    static void Remplit(void* moi, Uint8* flux, int octets);

    SDL_AudioDeviceID peripherique = 0;
    bool essaye = false;
    int taux = 0;
    std::unique_ptr<ONDE_CARREE> onde;
    double frequence = 0;
    std::int64_t bip_restant = 0;  // en échantillons
    std::int64_t fin_du_son_us = 0;
};

}  // namespace pc::fenetre
