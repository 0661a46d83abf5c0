// Un point de l'écran graphique, en pixels (x vers la droite, y vers le bas).
#pragma once
#include <cstdint>

namespace briques {

class POINT {
public:
    POINT(std::int16_t x, std::int16_t y);
    POINT(const POINT&) = default;
    ~POINT() {}
    POINT& operator=(const POINT& p);
    POINT operator+(const POINT& p) const;
    POINT& operator+=(const POINT& p);
    std::int16_t Valeur_X() const { return X; }
    std::int16_t Valeur_Y() const { return Y; }

private:
    std::int16_t X;
    std::int16_t Y;
};

}  // namespace briques
