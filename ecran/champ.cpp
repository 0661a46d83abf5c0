// Édition d'un champ : tampon de travail, défilement dans la largeur, insertion ou refrappe.
#include "ecran/champ.h"

#include <algorithm>

#include "pc/texte/console.h"

namespace ecran {
namespace {

// État d'une passe ; le curseur ne va jamais plus d'une colonne après la fin du texte.
class PASSE {
public:
    PASSE(int colonne, int ligne, int largeur, int longueur)
        : colonne(colonne), ligne(ligne), largeur(std::max(largeur, 1)),
          longueur(std::clamp(longueur, 0, static_cast<int>(LONGUEUR_MAX))), col_curseur(colonne) {}

    void Efface_champ() {
        Va(colonne);
        pc::Ecrit_console(TEXTE(largeur, ' '));
        col_curseur = colonne;
        decalage = 0;
        tampon.clear();
        Va(colonne);
    }

    // Un texte de départ trop long est coupé : le champ ne rend jamais plus que longueur.
    void Prend(const TEXTE& texte) { tampon = texte.substr(0, longueur); }

    void Va_debut() {
        au_bout = false;
        col_curseur = colonne;
        decalage = 0;
        Dessine();
    }

    void Va_fin() {
        au_bout = false;
        const int n = Longueur();
        if (n > largeur) {
            decalage = n - largeur;
            col_curseur = colonne + largeur - 1;
        } else {
            decalage = 0;
            col_curseur = colonne + std::max(n, 1) - 1;
        }
        Dessine();
        Avance();
    }

    void Recule() {
        if (au_bout) {
            au_bout = false;
        } else if (col_curseur > colonne) {
            Va(--col_curseur);
        } else if (decalage > 0) {
            --decalage;
            Dessine();
        }
    }

    void Avance() {
        // Pas au-delà du caractère qui suit le texte. En dernière colonne sur la dernière
        // place permise, un texte plein passe « au bout » : le curseur reste sur la colonne
        // mais se tient après le dernier caractère, qu'une frappe ne remplace donc pas.
        if (P() > Longueur()) return;
        if (Q() == largeur && P() >= longueur) {
            au_bout = Longueur() == longueur;
            return;
        }
        if (col_curseur < colonne + largeur - 1) {
            Va(++col_curseur);
            return;
        }
        ++decalage;
        Dessine();
    }

    void Supprime() {
        if (P() > Longueur()) return;
        tampon.erase(P() - 1, 1);
        Dessine();
    }

    void Retour_arriere() {
        Recule();
        Supprime();
    }

    void Bascule_insertion() {
        insertion = !insertion;
        if (insertion)
            Forme_curseur(4, 7);
        else
            Forme_curseur(7, 7);
    }

    void Tape_caractere(TOUCHE k) {
        if (!Caracteres_permis()[k]) return;
        if (remplace) {
            remplace = false;
            tampon.clear();
            col_curseur = colonne;
            decalage = 0;
        }
        const int p = P();
        // Champ plein : la sonnerie, et le texte tel qu'il était.
        if (Longueur() >= longueur && (insertion || p > Longueur())) {
            pc::Sonnerie();
            return;
        }
        const char c = static_cast<char>(k);
        if (p > Longueur())
            tampon += c;
        else if (insertion)
            tampon.insert(tampon.begin() + (p - 1), c);
        else
            tampon[p - 1] = c;
        Dessine();
        Avance();
    }

    void Termine(TOUCHE k) {
        touche = k;
        fini = true;
        Va_debut();
    }

    // Un déplacement ou un effacement dit qu'on retouche le texte de départ, pas qu'on le remplace.
    void Garde_depart() { remplace = false; }
    void Remplace_au_debut() { remplace = true; }

    bool Fini() const { return fini; }
    TOUCHE Touche() const { return touche; }
    const TEXTE& Tampon() const { return tampon; }

private:
    int Longueur() const { return static_cast<int>(tampon.size()); }
    int Q() const { return col_curseur - colonne + 1; }
    int P() const { return Q() + decalage + (au_bout ? 1 : 0); }
    void Va(int col) const { Place_curseur(static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(ligne)); }

    // La fenêtre visible du tampon, complétée de blancs jusqu'au bout du champ.
    void Dessine() const {
        TEXTE vu = decalage < Longueur() ? tampon.substr(decalage, largeur) : TEXTE();
        vu.resize(largeur, ' ');
        Va(colonne);
        pc::Ecrit_console(vu);
        Va(col_curseur);
    }

    const int colonne, ligne, largeur, longueur;
    TEXTE tampon;
    int decalage = 0;
    int col_curseur;
    bool insertion = false;
    bool au_bout = false;
    bool fini = false;
    bool remplace = false;
    TOUCHE touche = 0;
};

// Une touche étendue édite, finit la saisie, ou sonne : jamais elle n'entre son code
// comme un caractère (F10 donnerait ╜) ; seul un caractère tapé entre dans le texte.
void Traite_etendue(PASSE& passe, TOUCHE k) {
    if (k == T_DEBUT || k == T_FIN || k == T_GAUCHE || k == T_DROITE || k == T_SUPPR) passe.Garde_depart();
    switch (k) {
        case T_DEBUT: passe.Va_debut(); break;
        case T_FIN: passe.Va_fin(); break;
        case T_GAUCHE: passe.Recule(); break;
        case T_DROITE: passe.Avance(); break;
        case T_SUPPR: passe.Supprime(); break;
        case T_INSER: passe.Bascule_insertion(); break;
        case T_HAUT: case T_BAS: passe.Termine(k); break;
        default:
            if (Finit_la_saisie(k))
                passe.Termine(k);
            else
                pc::Sonnerie();
            break;
    }
}

void Traite(PASSE& passe, TOUCHE k, bool etendue) {
    if (etendue) {
        Traite_etendue(passe, k);
        return;
    }
    switch (k) {
        case T_ENTREE: case T_ECHAP: passe.Termine(k); break;
        case T_RETOUR_ARRIERE:
            passe.Garde_depart();
            passe.Retour_arriere();
            break;
        default: passe.Tape_caractere(k); break;
    }
}

std::bitset<256>& Fins_en_plus() {
    static std::bitset<256> fins;
    return fins;
}

}  // namespace

FINS_DE_SAISIE::FINS_DE_SAISIE(std::initializer_list<TOUCHE> touches) : avant(Fins_en_plus()) {
    for (TOUCHE t : touches) Fins_en_plus().set(t);
}
FINS_DE_SAISIE::~FINS_DE_SAISIE() { Fins_en_plus() = avant; }
bool Finit_la_saisie(TOUCHE touche) { return Fins_en_plus()[touche]; }

std::bitset<256>& Caracteres_permis() {
    static std::bitset<256> permis;
    return permis;
}

void Edite_champ(TEXTE& texte, std::uint8_t couleur_texte, std::uint8_t couleur_fond, int colonne, int ligne,
                 int largeur, int longueur, TOUCHE& touche, bool remplace_au_debut) {
    // Refrappe au départ de chaque passe : curseur mince.
    Forme_curseur(7, 7);
    Couleurs(couleur_texte, couleur_fond);
    PASSE passe(colonne, ligne, largeur, longueur);
    passe.Efface_champ();
    passe.Prend(texte);
    passe.Va_debut();
    if (remplace_au_debut) passe.Remplace_au_debut();
    // Lit_touche bloque : rien ne tourne pendant l'attente.
    while (!passe.Fini()) {
        bool etendue = false;
        const TOUCHE k = Lit_touche(etendue);
        Traite(passe, k, etendue);
    }
    texte = passe.Tampon();
    touche = passe.Touche();
    Forme_curseur(0, 7);
}

}  // namespace ecran
