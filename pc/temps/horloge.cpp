#include "pc/temps/horloge.h"

#include <chrono>

#include "pc/backend.h"
#include "pc/temps/cadence.h"

namespace pc {
namespace {

constexpr std::int64_t JOUR_US = std::int64_t{86400} * 1000000;

long Numero_jour(const INSTANT& i) {
    using namespace std::chrono;
    return sys_days{year{i.an} / month{unsigned(i.mois)} / day{unsigned(i.jour)}}.time_since_epoch().count();
}

// Où en est le jour à un instant du temps monotone.
struct ANCRE {
    std::int64_t temps_us = -1;
    long jour = 0;
    std::int64_t depuis_minuit_us = 0;
};

struct LECTURE {
    long jour = -1;
    std::uint32_t tops = 0;
    std::uint64_t operations = 0;
    int repetitions = 0;
};

ANCRE ancre;
LECTURE derniere;

// L'heure de l'hôte n'est lue qu'à la première lecture ; ensuite les tops suivent le temps
// monotone, comme le compteur du BIOS : un changement d'heure de l'hôte ne les fait ni
// sauter ni reculer.
void Cale_si_besoin(std::int64_t t) {
    if (ancre.temps_us >= 0 && t >= ancre.temps_us) return;
    INSTANT i = Backend().Maintenant();
    ancre = {Backend().Temps_us(), Numero_jour(i), i.microsecondes_depuis_minuit};
}

// 1193180 / 65536 tops par seconde.
std::uint32_t Tops_de(std::int64_t depuis_minuit_us) {
    auto tops = static_cast<std::uint32_t>(depuis_minuit_us * 1193180 / 65536 / 1000000);
    return tops < TOPS_PAR_JOUR ? tops : TOPS_PAR_JOUR - 1;
}

// Microsecondes depuis minuit où commence le top n ; après le dernier, minuit.
std::int64_t Debut_du_top(std::uint32_t n) {
    if (n >= TOPS_PAR_JOUR) return JOUR_US;
    return (std::int64_t{n} * 65536 * 1000000 + 1193180 - 1) / 1193180;
}

struct JOUR_ET_TOPS {
    long jour;
    std::int64_t depuis_minuit_us;
};

JOUR_ET_TOPS Lit_instant() {
    std::int64_t t = Backend().Temps_us();
    Cale_si_besoin(t);
    std::int64_t us = ancre.depuis_minuit_us + (t - ancre.temps_us);
    return {ancre.jour + static_cast<long>(us / JOUR_US), us % JOUR_US};
}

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
    // L'heure lue est celle où la machine d'époque aurait fini ce qu'elle dessinait.
    Cadence_rattrape();
    JOUR_ET_TOPS l = Lit_instant();
    std::uint32_t tops = Tops_de(l.depuis_minuit_us);
    bool meme = l.jour == derniere.jour && tops <= derniere.tops && Cadence_operations() == derniere.operations;
    // Le même compte lu une troisième fois sans rien faire entre-temps : le programme attend
    // qu'il change, on dort jusqu'au top suivant.
    if (meme && derniere.repetitions >= 1) {
        std::int64_t fin = Backend().Temps_us() + Debut_du_top(derniere.tops + 1) - l.depuis_minuit_us;
        while (Backend().Temps_us() < fin) Rafraichit_et_attend(fin - Backend().Temps_us());
        l = Lit_instant();
        tops = Tops_de(l.depuis_minuit_us);
        meme = false;
    }
    minuit = derniere.jour >= 0 && l.jour != derniere.jour;
    derniere = {l.jour, tops, Cadence_operations(), meme ? derniere.repetitions + 1 : 0};
    return tops;
}

void Reinitialise_horloge() {
    ancre = {};
    derniere = {};
}

}  // namespace pc
