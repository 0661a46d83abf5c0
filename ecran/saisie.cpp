// Saisie d'une valeur selon son genre : texte, nombre mis en forme ou date complétée.
#include <algorithm>

#include "ecran/champ.h"
#include "pc/console.h"

namespace ecran {
namespace {

void Permet(int premier, int dernier) {
    Caracteres_permis().reset();
    for (int c = premier; c <= dernier; ++c) Caracteres_permis().set(c);
}

struct DECIMAL {
    bool negatif = false;
    TEXTE chiffres;  // partie entière puis fraction, sans le point
    std::size_t entiers = 0;
};

// Lu comme un nombre décimal : blancs autour, un signe, des chiffres et au plus un point.
bool Lit_decimal(const TEXTE& texte, DECIMAL& d) {
    std::size_t debut = texte.find_first_not_of(' '), fin = texte.find_last_not_of(' ');
    if (debut == TEXTE::npos) return false;
    TEXTE t = texte.substr(debut, fin - debut + 1);
    if (t[0] == '-' || t[0] == '+') {
        d.negatif = t[0] == '-';
        t.erase(0, 1);
    }
    std::size_t point = t.find('.');
    d.entiers = point == TEXTE::npos ? t.size() : point;
    if (point != TEXTE::npos) t.erase(point, 1);
    d.chiffres = t;
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Arrondi au plus près, la moitié s'éloignant de zéro, sur le texte même : aucun chiffre perdu.
TEXTE Ecrit_decimal(DECIMAL d, std::uint8_t decimales) {
    TEXTE chiffres = d.chiffres + TEXTE(decimales + 1, '0');
    const std::size_t garde = d.entiers + decimales;
    bool retenue = chiffres[garde] >= '5';
    chiffres.resize(garde);
    for (std::size_t i = garde; retenue && i-- > 0;) {
        retenue = chiffres[i] == '9';
        chiffres[i] = retenue ? '0' : static_cast<char>(chiffres[i] + 1);
    }
    TEXTE entier = (retenue ? "1" : "") + chiffres.substr(0, d.entiers);
    entier.erase(0, std::min(entier.find_first_not_of('0'), entier.size()));
    if (entier.empty()) entier = "0";
    TEXTE fraction = chiffres.substr(d.entiers);
    bool nul = entier == "0" && fraction.find_first_not_of('0') == TEXTE::npos;
    TEXTE texte = (d.negatif && !nul ? "-" : "") + entier + (decimales > 0 ? "." + fraction : "");
    if (texte.size() > LONGUEUR_MAX) texte.resize(LONGUEUR_MAX);
    return texte;
}

// Un texte qui ne se lit pas comme un nombre vaut 0 ; pas de blancs devant le résultat.
TEXTE Normalise_nombre(const TEXTE& texte, std::uint8_t decimales) {
    DECIMAL d;
    if (!Lit_decimal(texte, d)) d = DECIMAL{false, "0", 1};
    return Ecrit_decimal(d, decimales);
}

}  // namespace

void Saisie(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
            std::uint16_t ligne, std::uint16_t largeur, std::uint16_t longueur, char genre,
            std::uint8_t decimales, TOUCHE& touche) {
    auto edite = [&] {
        Edite_champ(texte, static_cast<std::uint8_t>(couleur_texte), static_cast<std::uint8_t>(couleur_fond),
                    colonne, ligne, largeur, longueur, touche);
    };
    switch (genre) {
        case 'C':
            Permet(32, 255);
            edite();
            break;
        case 'N':
            Permet('0', '9');
            Caracteres_permis().set('.');
            edite();
            texte = Normalise_nombre(texte, decimales);
            break;
        case 'D':
            // "-", ".", "/" et les chiffres se suivent : codes 45 à 57.
            Permet('-', '9');
            do {
                edite();
                Complete_date(texte);
            } while (!Date_valide(texte));
            break;
        default: break;
    }
    // La valeur finale, entière, même si elle déborde du champ.
    Place_curseur(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne));
    pc::Ecrit_console(TEXTE(std::min<std::size_t>(longueur, LONGUEUR_MAX), ' '));
    Place_curseur(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne));
    pc::Ecrit_console(texte);
}

}  // namespace ecran
