// Lecture du clavier en codes d'un octet.
#include "ecran/ecran.h"
#include "pc/texte/console.h"

namespace ecran {
namespace {

struct PLAGE {
    std::uint8_t premier, dernier;  // codes de balayage
    TOUCHE code;                    // code du premier
};

// Plages continues de codes de balayage ; les touches de fonction modifiées vont à part.
constexpr PLAGE PLAGES[] = {
    {15, 15, 134},  {16, 16, 143},  {17, 25, 155},  {30, 39, 164},  {44, 49, 174},
    {59, 68, 180},  {133, 134, 190}, {71, 71, 192}, {79, 79, 193},  {72, 72, 194},
    {80, 80, 195},  {75, 75, 196},  {77, 77, 197},  {73, 73, 198},  {81, 83, 199},
    {114, 114, 238}, {115, 116, 239}, {117, 117, 241}, {119, 119, 242}, {118, 118, 243},
    {132, 132, 244}, {120, 129, 245},
};

}  // namespace

TOUCHE Code_touche(std::uint8_t balayage) {
    // Maj, Ctrl, Alt + F1..F10 : trois codes par touche à partir de 202.
    if (balayage >= 84 && balayage <= 113) {
        int groupe = (balayage - 84) / 10, touche = (balayage - 84) % 10;
        return static_cast<TOUCHE>(202 + touche * 3 + groupe);
    }
    if (balayage >= 135 && balayage <= 140) {
        int groupe = (balayage - 135) / 2, touche = (balayage - 135) % 2;
        return static_cast<TOUCHE>(232 + touche * 3 + groupe);
    }
    for (const PLAGE& p : PLAGES)
        if (balayage >= p.premier && balayage <= p.dernier) return static_cast<TOUCHE>(p.code + balayage - p.premier);
    return 0;
}

TOUCHE Lit_touche() {
    std::uint8_t c = pc::Lit_caractere();
    if (c != 0) return c;
    return Code_touche(pc::Lit_caractere());
}

TOUCHE Lit_touche(bool& etendue) {
    std::uint8_t c = pc::Lit_caractere();
    etendue = c == 0;
    if (!etendue) return c;
    const std::uint8_t balayage = pc::Lit_caractere();
    constexpr std::uint8_t BALAYAGE_RETOUR_ARRIERE = 14;
    return balayage == BALAYAGE_RETOUR_ARRIERE ? T_ALT_RETOUR_ARRIERE : Code_touche(balayage);
}

}  // namespace ecran
