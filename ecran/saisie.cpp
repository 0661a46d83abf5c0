// Saisie d'une valeur selon son genre : texte, nombre mis en forme ou date complétée.
#include <algorithm>
#include <functional>

#include "ecran/champ.h"
#include "pc/texte/console.h"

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

// Lu comme un nombre décimal : blancs autour, un signe, des chiffres et au plus un point
// (la virgule française vaut le point).
bool Lit_decimal(const TEXTE& texte, DECIMAL& d) {
    std::size_t debut = texte.find_first_not_of(' '), fin = texte.find_last_not_of(' ');
    if (debut == TEXTE::npos) return false;
    TEXTE t = texte.substr(debut, fin - debut + 1);
    std::replace(t.begin(), t.end(), ',', '.');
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

bool Blanc(const TEXTE& texte) { return texte.find_first_not_of(' ') == TEXTE::npos; }

REFUS_DE_SAISIE refus_de_saisie = nullptr;

void Refuse(char genre, const TEXTE& texte) {
    if (refus_de_saisie)
        refus_de_saisie(genre, texte);
    else if (genre == 'N')
        pc::Sonnerie();
}

// Un nombre : le premier caractère tapé remplace le texte de départ. Entrée sur un texte
// qui ne se lit pas comme un nombre sonne et reprend l'édition sur ce texte, pour qu'un
// montant mal tapé ne devienne pas 0 ; un champ vide vaut 0. Échap, Haut et Bas finissent
// toujours : l'appelant y reprend sa propre valeur.
void Saisit_nombre(TEXTE& texte, std::uint8_t decimales, TOUCHE& touche, const std::function<void()>& edite) {
    Permet('0', '9');
    for (char c : {'.', ',', '-'}) Caracteres_permis().set(static_cast<unsigned char>(c));
    for (;;) {
        edite();
        DECIMAL d;
        if (Lit_decimal(texte, d)) {
            texte = Ecrit_decimal(d, decimales);
            return;
        }
        // Une touche de fin de l'appelant (F10) vaut Entrée : elle garde le montant tapé.
        if (Blanc(texte) || (touche != T_ENTREE && !Finit_la_saisie(touche))) {
            texte = Ecrit_decimal(DECIMAL{false, "0", 1}, decimales);
            return;
        }
        Refuse('N', texte);
    }
}

// Une date : pas de fin avant une date valide, sauf Échap sur un champ vide quand
// l'appelant le permet (il abandonne alors ce qu'il venait d'ouvrir).
void Saisit_date(TEXTE& texte, TOUCHE& touche, bool vide_sur_echap, const std::function<void()>& edite) {
    // "-", ".", "/" et les chiffres se suivent : codes 45 à 57.
    Permet('-', '9');
    for (;;) {
        edite();
        if (vide_sur_echap && (touche == T_ECHAP || Finit_la_saisie(touche)) && Blanc(texte)) {
            texte.clear();
            return;
        }
        const TEXTE tape = texte;
        Complete_date(texte);
        if (Date_valide(texte)) return;
        if (!Blanc(tape)) Refuse('D', texte.empty() ? tape : texte);
    }
}

void Montre_final(const TEXTE& texte, std::uint16_t colonne, std::uint16_t ligne, std::uint16_t longueur) {
    // La valeur finale, entière, même si elle déborde du champ.
    Place_curseur(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne));
    pc::Ecrit_console(TEXTE(std::min<std::size_t>(longueur, LONGUEUR_MAX), ' '));
    Place_curseur(static_cast<std::uint8_t>(colonne), static_cast<std::uint8_t>(ligne));
    pc::Ecrit_console(texte);
}

// Ce qui distingue Saisie_proposee et Saisie_nouvelle_date de Saisie.
struct MANIERE {
    bool texte_propose = false;   // genre 'C' : la première touche remplace le texte de départ
    bool vide_sur_echap = false;  // genre 'D' : Échap sur le champ vide finit, texte vide
};

void Saisit_selon(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
                  std::uint16_t ligne, std::uint16_t largeur, std::uint16_t longueur, char genre,
                  std::uint8_t decimales, TOUCHE& touche, MANIERE maniere) {
    auto edite = [&](bool remplace) {
        Edite_champ(texte, static_cast<std::uint8_t>(couleur_texte), static_cast<std::uint8_t>(couleur_fond),
                    colonne, ligne, largeur, longueur, touche, remplace);
    };
    switch (genre) {
        case 'C':
            Permet(32, 255);
            edite(maniere.texte_propose);
            break;
        case 'N': Saisit_nombre(texte, decimales, touche, [&] { edite(true); }); break;
        case 'D': Saisit_date(texte, touche, maniere.vide_sur_echap, [&] { edite(false); }); break;
        default: break;
    }
    Montre_final(texte, colonne, ligne, longueur);
}

}  // namespace

SUR_REFUS::SUR_REFUS(REFUS_DE_SAISIE refus) : avant(refus_de_saisie) { refus_de_saisie = refus; }
SUR_REFUS::~SUR_REFUS() { refus_de_saisie = avant; }

void Saisie(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
            std::uint16_t ligne, std::uint16_t largeur, std::uint16_t longueur, char genre,
            std::uint8_t decimales, TOUCHE& touche) {
    Saisit_selon(texte, couleur_texte, couleur_fond, colonne, ligne, largeur, longueur, genre, decimales, touche, {});
}

void Saisie_proposee(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
                     std::uint16_t ligne, std::uint16_t longueur, TOUCHE& touche) {
    Saisit_selon(texte, couleur_texte, couleur_fond, colonne, ligne, longueur, longueur, 'C', 0, touche,
                 {.texte_propose = true});
}

void Saisie_nouvelle_date(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond,
                          std::uint16_t colonne, std::uint16_t ligne, std::uint16_t longueur, TOUCHE& touche) {
    Saisit_selon(texte, couleur_texte, couleur_fond, colonne, ligne, longueur, longueur, 'D', 0, touche,
                 {.vide_sur_echap = true});
}

}  // namespace ecran
