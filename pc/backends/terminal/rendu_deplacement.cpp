#include "pc/backends/terminal/rendu_deplacement.h"

#include <optional>

namespace pc::terminal {
namespace {

using CHEMIN = std::optional<std::string>;

// Au-delà, répéter un mouvement d'une case coûte toujours plus que sa forme à paramètre.
constexpr int REPETITIONS_MAX = 4;
constexpr int REECRITURE_MAX = 8;

void Garde_plus_court(CHEMIN& meilleur, CHEMIN candidat) {
    if (candidat && (!meilleur || candidat->size() < meilleur->size())) meilleur = std::move(candidat);
}

CHEMIN Repete(const std::string& un_pas, int n) {
    if (un_pas.empty() || n > REPETITIONS_MAX) return {};
    std::string s;
    for (int i = 0; i < n; ++i) s += un_pas;
    return s;
}

CHEMIN Forme(const FORMAT& format, int n) {
    if (format.empty()) return {};
    return format(n);
}

// n pas dans un sens : un pas répété ou la forme à paramètre.
CHEMIN Pas(const std::string& un_pas, const FORMAT& format, int n) {
    CHEMIN c = Repete(un_pas, n);
    Garde_plus_court(c, Forme(format, n));
    return c;
}

CHEMIN Vertical(const MOUVEMENTS& m, int de, int vers) {
    if (de == vers) return std::string();
    CHEMIN c = vers > de ? Pas(m.bas1, m.bas, vers - de) : Pas(m.haut1, m.haut, de - vers);
    Garde_plus_court(c, Forme(m.ligne, vers));
    return c;
}

// Réécrire les cases déjà montrées entre de et vers, si l'attribut courant leur va.
CHEMIN Reecriture(const ETAT_TERMINAL& e, int ligne, int de, int vers) {
    if (vers - de > REECRITURE_MAX) return {};
    std::string s;
    for (int c = de; c < vers; ++c) {
        const std::uint32_t montre = e.ombre[ligne * COLONNES + c];
        if (!e.Reecrivable(montre)) return {};
        Ajoute_glyphe(s, montre);
    }
    return s;
}

// Vers la droite sur la même ligne, depuis une colonne connue. Jamais de tabulation : les
// arrêts du terminal sont peut-être ceux qu'un `tabs -4` a laissés.
CHEMIN Vers_la_droite(const MOUVEMENTS& m, const ETAT_TERMINAL& e, int ligne, int de, int vers) {
    if (de == vers) return std::string();
    CHEMIN c = Pas(m.droite1, m.droite, vers - de);
    Garde_plus_court(c, Reecriture(e, ligne, de, vers));
    return c;
}

// Sur la ligne d'arrivée : de est la colonne actuelle, -1 si elle est inconnue.
CHEMIN Horizontal(const MOUVEMENTS& m, const ETAT_TERMINAL& e, int ligne, int de, int vers) {
    if (de == vers) return std::string();
    CHEMIN c = Forme(m.colonne, vers);
    if (!m.retour.empty()) {
        CHEMIN depuis_gauche = vers == 0 ? std::string() : Vers_la_droite(m, e, ligne, 0, vers);
        if (depuis_gauche) Garde_plus_court(c, m.retour + *depuis_gauche);
    }
    if (de < 0) return c;
    if (vers < de) Garde_plus_court(c, Pas(m.gauche1, m.gauche, de - vers));
    else Garde_plus_court(c, Vers_la_droite(m, e, ligne, de, vers));
    return c;
}

CHEMIN Relatif(const MOUVEMENTS& m, const ETAT_TERMINAL& e, int de_ligne, int de_colonne, int ligne, int colonne) {
    CHEMIN v = Vertical(m, de_ligne, ligne);
    CHEMIN h = Horizontal(m, e, ligne, de_colonne, colonne);
    if (!v || !h) return {};
    return *v + *h;
}

}  // namespace

std::string Deplacement(const CAPACITES& k, const ETAT_TERMINAL& e, int ligne, int colonne) {
    if (e.ligne == ligne && e.colonne == colonne) return {};
    const MOUVEMENTS& m = k.mouvements;
    CHEMIN meilleur = k.place(ligne, colonne);
    if (e.ligne >= 0) Garde_plus_court(meilleur, Relatif(m, e, e.ligne, e.colonne, ligne, colonne));
    if (!m.origine.empty()) {
        CHEMIN depuis_origine = Relatif(m, e, 0, 0, ligne, colonne);
        if (depuis_origine) Garde_plus_court(meilleur, m.origine + *depuis_origine);
    }
    return *meilleur;
}

void Va(const CAPACITES& k, ETAT_TERMINAL& e, int ligne, int colonne, std::string& sortie) {
    sortie += Deplacement(k, e, ligne, colonne);
    e.ligne = ligne;
    e.colonne = colonne;
}

}  // namespace pc::terminal
