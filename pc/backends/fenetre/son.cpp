/*
 * Plays speaker notes and the BIOS beep through an SDL audio device opened on demand. Haut_parleur
 * and Bip set state under the device lock because Remplit reads it from SDL's audio thread. Repos
 * closes the device after a quiet spell, and the next sound reopens it.
 */
#include "pc/backends/fenetre/son.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

namespace pc::fenetre {

SON::~SON() { Ferme(); }

// Ouvert au premier son : un programme muet n'attend pas le serveur de son.
bool SON::Ouvre() {
    // After a failure essaye stays true, so later sounds do not try again.
    if (essaye) return peripherique != 0;
    essaye = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C reste au terminal
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec voulu{}, obtenu{};
    voulu.freq = 48000;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = 1;
    voulu.samples = 512;  // une dizaine de millisecondes : les notes tombent à temps
    voulu.callback = &SON::Remplit;
    voulu.userdata = this;
    peripherique = SDL_OpenAudioDevice(nullptr, 0, &voulu, &obtenu, 0);
    if (peripherique == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    taux = obtenu.freq;
    // The device starts paused, so the wave exists before Remplit first needs it.
    onde = std::make_unique<ONDE_CARREE>(taux);
    SDL_PauseAudioDevice(peripherique, 0);
    return true;
}

void SON::Remplit(void* moi, Uint8* flux, int octets) {
    SON& s = *static_cast<SON*>(moi);
    int n = octets / 2;
    // A note takes priority over the beep, whose count still runs down meanwhile.
    bool bip = s.frequence == 0 && s.bip_restant > 0;
    s.onde->Fixe_frequence(bip ? FREQUENCE_BIP : s.frequence);
    s.onde->Produit(reinterpret_cast<std::int16_t*>(flux), n);
    if (s.bip_restant > 0) s.bip_restant -= n;
}

void SON::Haut_parleur(double f, std::int64_t t) {
    // Silence never opens the device; it only matters if one is already open.
    if (f != 0 ? !Ouvre() : peripherique == 0) return;
    SDL_LockAudioDevice(peripherique);
    frequence = f;
    SDL_UnlockAudioDevice(peripherique);
    fin_du_son_us = t;
}

void SON::Bip(std::int64_t t) {
    if (!Ouvre()) return;
    SDL_LockAudioDevice(peripherique);
    // Counted in samples: 12000 at 48000 Hz.
    bip_restant = static_cast<std::int64_t>(DUREE_BIP_S * taux);
    SDL_UnlockAudioDevice(peripherique);
    fin_du_son_us = std::max(fin_du_son_us, t + static_cast<std::int64_t>(DUREE_BIP_S * 1e6));
}

std::int64_t SON::Echeance_repos() const {
    // No deadline without a device or while a note sounds, so Repos leaves both cases alone.
    if (peripherique == 0 || frequence != 0) return INT64_MAX;
    return fin_du_son_us + REPOS_US;
}

void SON::Repos(std::int64_t t) {
    if (t < Echeance_repos()) return;
    Ferme();
    essaye = false;  // il avait marché : on le rouvrira
}

void SON::Ferme() {
    if (peripherique == 0) return;
    SDL_CloseAudioDevice(peripherique);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    peripherique = 0;
}

}  // namespace pc::fenetre
