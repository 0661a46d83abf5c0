/*
 * Holds a pair of 16-bit coordinates and adds them component by component; shapes move by adding
 * their displacement to their origin.
 */
#include "POINT.h"

namespace briques {

POINT::POINT(std::int16_t x, std::int16_t y) : X(x), Y(y) {}

POINT& POINT::operator=(const POINT& p) {
    X = p.X;
    Y = p.Y;
    return *this;
}

POINT POINT::operator+(const POINT& p) const {
    return POINT(static_cast<std::int16_t>(X + p.X), static_cast<std::int16_t>(Y + p.Y));
}

POINT& POINT::operator+=(const POINT& p) {
    X = static_cast<std::int16_t>(X + p.X);
    Y = static_cast<std::int16_t>(Y + p.Y);
    return *this;
}

}  // namespace briques
