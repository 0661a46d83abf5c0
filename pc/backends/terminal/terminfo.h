// Ce que l'entrée terminfo de TERM dit du terminal : séquences de sortie et touches.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pc::terminal {

// Un format terminfo à paramètres, sans bourrage, et les séquences déjà calculées : le
// rendu compare des milliers de chemins par image, tiparm relit le format à chaque appel.
class FORMAT {
public:
    FORMAT() = default;
    explicit FORMAT(std::string modele) : modele(std::move(modele)) {}
    bool empty() const { return modele.empty(); }
    const std::string& operator()(int a, int b = 0) const;

private:
    std::string modele;
    mutable std::unordered_map<int, std::string> valeurs;
};

// Déplacements, effacements et défilements : vides là où le terminal ne les a pas.
struct MOUVEMENTS {
    std::string retour, origine;                 // cr, home
    std::string haut1, bas1, droite1, gauche1;   // cuu1, cud1, cuf1, cub1
    FORMAT haut, bas, droite, gauche;            // cuu, cud, cuf, cub
    FORMAT colonne, ligne;                       // hpa, vpa
    FORMAT region;                               // csr
    std::string region_entiere;                  // tout l'écran ; vide si inconnu
    std::string index, index_inverse;            // ind, ri
    FORMAT index_n, index_inverse_n;             // indn, rin
    FORMAT insere_lignes, supprime_lignes;       // il, dl
    FORMAT efface_cases;                         // ech
    std::string efface_fin_ligne;                // el
    bool fond_efface = false;                    // bce : un effacement prend le fond courant
};

struct CAPACITES {
    std::string entre_ecran, quitte_ecran;       // écran de remplacement (smcup, rmcup)
    std::string pave_application, pave_normal;   // smkx, rmkx
    std::string cache_curseur, montre_curseur;   // civis, cnorm
    std::string efface;                          // clear
    std::string attributs_normaux;               // sgr0
    std::string bloc, souligne, forme_normale;   // formes du curseur ; vides si impossible
    FORMAT place;                                // cup
    MOUVEMENTS mouvements;
    // 0 : sans couleurs (terminfo n'en a pas, ou NO_COLOR) ; seuls les attributs servent.
    int couleurs = 8;
    FORMAT avant, fond;                          // setaf, setab
    // setaf et setab sont les SGR 30..37, 40..47 (90..97 à 16 couleurs) : ils se combinent
    // en une seule séquence avec le gras et le clignotement.
    bool couleurs_ansi = true;
    std::string gras, inverse, souligne_texte, clignote;  // bold, rev, smul, blink
    bool console_linux = false;                  // TERM linux... : la console du noyau
    std::vector<std::pair<std::string, std::uint16_t>> touches;  // séquence -> mot BIOS
};

// Charge l'entrée de $TERM pour ce descripteur ; faux, avec la raison en français, sinon.
// NO_COLOR (non vide) fait un terminal sans couleurs, comme une entrée qui n'en a pas.
bool Charge_terminfo(int fd, CAPACITES& capacites, std::string& raison);

// Un format terminfo rempli ; le bourrage ($<5>) en est retiré : un émulateur n'attend
// pas, et ce bourrage s'afficherait tel quel.
std::string Avec_parametres(const std::string& format, int a, int b = 0);
std::string Sans_bourrage(std::string sequence);

// Place le curseur (0-based) ; n'a de sens qu'après Charge_terminfo.
std::string Va_a(int ligne, int colonne);

}  // namespace pc::terminal
