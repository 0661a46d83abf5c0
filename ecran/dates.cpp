// Dates tapées en partie, complétées par le mois et l'année du jour, puis vérifiées.
#include "ecran/ecran.h"
#include "pc/temps/horloge.h"

namespace ecran {
namespace {

FORME_DATE forme = FORME_DATE::ANNEE_2_CHIFFRES;

std::size_t Longueur_date() { return forme == FORME_DATE::ANNEE_2_CHIFFRES ? 8 : 10; }

// Position (1 et suivantes) du premier "/" ; 0 s'il n'y en a pas.
std::size_t Premiere_barre(const TEXTE& texte) {
    std::size_t p = texte.find('/');
    return p == TEXTE::npos ? 0 : p + 1;
}

// Un morceau se lit comme un nombre s'il n'a que des chiffres.
bool Lit_nombre(const TEXTE& morceau, unsigned& valeur) {
    if (morceau.empty()) return false;
    valeur = 0;
    for (char c : morceau) {
        if (c < '0' || c > '9') return false;
        valeur = valeur * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

// Le jour et son "/" sont faits ; complète le mois et l'année (r : le texte dès le mois).
TEXTE Complete_mois(TEXTE r, const TEXTE& annee) {
    std::size_t q = Premiere_barre(r);
    if (q == 0 && r.size() == 1) return "0" + r + "/" + annee;
    if (q == 0 && r.size() == 2) return r + "/" + annee;
    if (q == 0) return r;
    if (q == 2) {
        r = "0" + r;
        return r.size() == 3 ? r + annee : r;
    }
    if (q == 3 && r.size() == 3) return r + annee;
    // Une année à un chiffre ne se complète pas.
    if (q == 3 && r.size() == 4) return "";
    if (q == 3) return r;
    return "";
}

// Le jour et le mois seuls ; rend faux quand le texte est inutilisable.
bool Complete_jour(TEXTE& texte, const TEXTE& mois_annee) {
    std::size_t p = Premiere_barre(texte);
    if (p == 0 && texte.size() == 1) texte = "0" + texte + "/" + mois_annee;
    else if (p == 0 && texte.size() == 2) texte += "/" + mois_annee;
    else if (p == 1 || p >= 4) return false;
    else if (p == 2) {
        texte = "0" + texte;
        if (texte.size() == 3) texte += mois_annee;
    } else if (p == 3 && texte.size() == 3)
        texte += mois_annee;
    return true;
}

bool Barres_en_place(const TEXTE& texte) { return texte[2] == '/' && texte[5] == '/'; }

}  // namespace

void Choisit_forme_date(FORME_DATE nouvelle) { forme = nouvelle; }

void Complete_date(TEXTE& texte) {
    if (texte.empty()) return;
    for (char& c : texte)
        if (c == '-' || c == '.') c = '/';
    const std::size_t n = Longueur_date();
    if (texte.size() == n && Date_valide(texte)) return;

    pc::DATE_DOS aujourdhui = pc::Date_dos();
    TEXTE annee = forme == FORME_DATE::ANNEE_2_CHIFFRES ? Chiffres(aujourdhui.an, 2) : Chiffres(aujourdhui.an, 4);
    TEXTE mois_annee = Chiffres(aujourdhui.mois, 2) + "/" + annee;
    if (!Complete_jour(texte, mois_annee)) {
        texte.clear();
        return;
    }
    if (texte.size() != n) texte = texte.substr(0, 3) + Complete_mois(texte.size() > 3 ? texte.substr(3) : "", annee);
    // Des chiffres là où vont les "/" : la date est refusée plutôt que relue autrement.
    if (texte.size() != n || !Barres_en_place(texte)) texte.clear();
}

bool Date_valide(const TEXTE& texte) {
    if (texte.size() != Longueur_date() || !Barres_en_place(texte)) return false;
    unsigned jour = 0, mois = 0, an = 0;
    if (!Lit_nombre(texte.substr(6), an) || !Lit_nombre(texte.substr(3, 2), mois) ||
        !Lit_nombre(texte.substr(0, 2), jour))
        return false;
    // L'an 00 à deux chiffres est 2000 ; il n'y a pas d'an 0000.
    if ((an == 0 && forme == FORME_DATE::ANNEE_4_CHIFFRES) || jour < 1) return false;
    switch (mois) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return jour <= 31;
        case 4: case 6: case 9: case 11: return jour <= 30;
        // Bissextile : divisible par 4, rien de plus (2000 l'est, 1900 aussi).
        case 2: return jour <= (an % 4 == 0 ? 29u : 28u);
        default: return false;
    }
}

}  // namespace ecran
