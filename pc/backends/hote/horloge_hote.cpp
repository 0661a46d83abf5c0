/*
 * Reads the host's clocks through POSIX calls and converts them to microseconds or to a local
 * calendar date.
 */
#include "pc/backends/hote/horloge_hote.h"

#include <ctime>

namespace pc::hote {

std::int64_t Temps_us() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1000000 + t.tv_nsec / 1000;
}

INSTANT Maintenant() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    tm local{};
    localtime_r(&t.tv_sec, &local);
    INSTANT i;
    // tm counts years from 1900 and months from 0.
    i.an = local.tm_year + 1900;
    i.mois = local.tm_mon + 1;
    i.jour = local.tm_mday;
    i.jour_semaine = local.tm_wday;
    i.microsecondes_depuis_minuit =
        (std::int64_t{local.tm_hour} * 3600 + local.tm_min * 60 + local.tm_sec) * 1000000 + t.tv_nsec / 1000;
    return i;
}

void Dort_us(std::int64_t microsecondes) {
    // 1500000 splits into 1 s and 500000000 ns, because nanosleep refuses a nanosecond part of a
    // full second or more.
    const timespec t{static_cast<time_t>(microsecondes / 1000000), static_cast<long>(microsecondes % 1000000 * 1000)};
    nanosleep(&t, nullptr);
}

}  // namespace pc::hote
