// La boîte à outils de la console : écran, clavier, textes, dates et saisie de champs.
#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ecran {

// Texte de 0 à 255 caractères en page 437 ; les fonctions coupent leur résultat à 255.
using TEXTE = std::string;
constexpr std::size_t LONGUEUR_MAX = 255;

// Code d'une touche lue : caractère tapé, ou code d'une touche étendue.
using TOUCHE = std::uint8_t;

constexpr TOUCHE T_RETOUR_ARRIERE = 8, T_TAB = 9, T_ENTREE = 13, T_ECHAP = 27;
constexpr TOUCHE T_ALT_RETOUR_ARRIERE = 133, T_MAJ_TAB = 134;
constexpr TOUCHE T_F1 = 180, T_F2 = 181, T_F3 = 182, T_F4 = 183, T_F5 = 184;
constexpr TOUCHE T_F6 = 185, T_F7 = 186, T_F8 = 187, T_F9 = 188, T_F10 = 189;
constexpr TOUCHE T_F11 = 190, T_F12 = 191;
constexpr TOUCHE T_DEBUT = 192, T_FIN = 193, T_HAUT = 194, T_BAS = 195;
constexpr TOUCHE T_GAUCHE = 196, T_DROITE = 197, T_PAGE_HAUT = 198, T_PAGE_BAS = 199;
constexpr TOUCHE T_INSER = 200, T_SUPPR = 201;

// --- Écran et clavier ---
std::uint16_t Offset_ecran(std::uint16_t colonne, std::uint16_t ligne);
void Ecrit_xy(std::uint8_t colonne, std::uint8_t ligne, const TEXTE& texte, std::uint8_t attribut);
void Place_curseur(std::uint8_t colonne, std::uint8_t ligne);
void Forme_curseur(std::uint8_t premiere, std::uint8_t derniere);
void Curseur(bool visible);
void Couleurs(std::uint8_t couleur_texte, std::uint8_t couleur_fond);
TOUCHE Code_touche(std::uint8_t balayage);
TOUCHE Lit_touche();
// Comme Lit_touche ; etendue dit si la touche n'a pas de caractère (fonction, curseur) :
// F10 (189) se distingue ainsi de ╜ tapé par Alt et le pavé numérique. Alt+Retour arrière,
// que la table des codes ne liste pas, y rend T_ALT_RETOUR_ARRIERE (le code de à, étendu).
TOUCHE Lit_touche(bool& etendue);

// --- Pages, attributs et état du clavier ---
void Page_active(std::uint8_t page);
void Copie_page(std::uint8_t source, std::uint8_t destination);
void Remplit_ecran();
void Eteint_zone(std::uint8_t colonne, std::uint8_t ligne, std::uint8_t largeur, std::uint8_t hauteur);
void Attribut_xy(std::uint8_t colonne, std::uint8_t ligne, std::uint8_t attribut, std::uint16_t nombre);
void Attend_touche();
void Vide_clavier();
void Lit_etat_clavier();
bool Shift_droit(bool relire);
bool Shift_gauche(bool relire);
bool Ctrl_enfonce(bool relire);
bool Alt_enfonce(bool relire);
bool Arret_defil(bool relire);
bool Verr_num(bool relire);
bool Verr_maj(bool relire);
bool Inser_actif(bool relire);

// --- Textes ---
TEXTE Chiffres(std::uint16_t valeur, std::uint8_t n);
TEXTE Centre(TEXTE texte, std::uint8_t largeur, char remplissage);
TEXTE Repete(char caractere, std::uint8_t n);
TEXTE Gauche(TEXTE texte, std::uint8_t n);
TEXTE Droite(TEXTE texte, std::uint8_t n);
TEXTE Sans_blancs_gauche(TEXTE texte);
TEXTE Sans_blancs_droite(TEXTE texte);
TEXTE Majuscules(TEXTE texte);
TEXTE Minuscules(TEXTE texte);
bool Bit_allume(std::uint8_t octet, std::uint8_t n);
std::uint8_t Plus_bit(std::uint8_t octet, std::uint8_t n);
std::uint8_t Moins_bit(std::uint8_t octet, std::uint8_t n);
bool Pair(std::uint8_t octet);
bool Pair_mot(std::uint16_t mot);
bool Fichier_existe(TEXTE nom);

// --- Dates ---
// Chaque programme choisit sa forme une fois, au démarrage (jj/mm/aa tant qu'il ne l'a pas fait).
// Une date n'est valide qu'avec ses "/" en 3e et 6e positions ; sinon Complete_date la vide.
enum class FORME_DATE { ANNEE_2_CHIFFRES, ANNEE_4_CHIFFRES };
void Choisit_forme_date(FORME_DATE forme);
void Complete_date(TEXTE& texte);
bool Date_valide(const TEXTE& texte);

// --- Saisie d'un champ ---
// Les touches étendues qui, en plus d'Entrée, Échap, Haut et Bas, finissent une saisie, le
// temps de la vie de l'objet : celles que la boucle de l'appelant traite (F10 du registre).
// Toute autre touche étendue qui n'édite pas est refusée par la sonnerie.
class FINS_DE_SAISIE {
public:
    explicit FINS_DE_SAISIE(std::initializer_list<TOUCHE> touches);
    ~FINS_DE_SAISIE();
    FINS_DE_SAISIE(const FINS_DE_SAISIE&) = delete;
    FINS_DE_SAISIE& operator=(const FINS_DE_SAISIE&) = delete;

private:
    std::bitset<256> avant;
};
bool Finit_la_saisie(TOUCHE touche);

// Ce que l'appelant dit d'un texte refusé ('D' : une date invalide, 'N' : un nombre qui ne
// se lit pas), le temps de la vie de l'objet ; sans lui, un nombre refusé sonne seulement.
using REFUS_DE_SAISIE = void (*)(char genre, const TEXTE& texte);
class SUR_REFUS {
public:
    explicit SUR_REFUS(REFUS_DE_SAISIE refus);
    ~SUR_REFUS();
    SUR_REFUS(const SUR_REFUS&) = delete;
    SUR_REFUS& operator=(const SUR_REFUS&) = delete;

private:
    REFUS_DE_SAISIE avant;
};

// genre 'C' texte, 'N' nombre, 'D' date ; touche : Entrée, Échap, Haut ou Bas, celle qui a fini
// (ou une touche de FINS_DE_SAISIE).
void Saisie(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
            std::uint16_t ligne, std::uint16_t largeur, std::uint16_t longueur, char genre,
            std::uint8_t decimales, TOUCHE& touche);

// Comme Saisie de genre 'C' (largeur = longueur), pour un texte seulement proposé (une
// question répétée) : le premier caractère tapé le remplace, comme dans un formulaire.
void Saisie_proposee(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond, std::uint16_t colonne,
                     std::uint16_t ligne, std::uint16_t longueur, TOUCHE& touche);

// Comme Saisie de genre 'D' (largeur = longueur), mais Échap sur le champ resté vide finit
// aussi, texte vide : la date d'une opération qu'on vient d'ouvrir, que l'on peut abandonner.
void Saisie_nouvelle_date(TEXTE& texte, std::uint16_t couleur_texte, std::uint16_t couleur_fond,
                          std::uint16_t colonne, std::uint16_t ligne, std::uint16_t longueur, TOUCHE& touche);

}  // namespace ecran
