#include "pc/backends/terminal/decodeur_touches.h"

#include <cstring>

#include "pc/cp437.h"
#include "pc/texte/touches_bios.h"

namespace pc::terminal {
namespace {

constexpr char ECHAP = 0x1B;

// La rangée des chiffres d'un clavier AZERTY sans Maj, de la touche 1 à la touche 0 (page 437).
constexpr char CHIFFRES_AZERTY[] = "&\x82\"'(-\x8A_\x87\x85";

// Rang 1..10 de la touche de la rangée des chiffres (0 pour 10), 0 si ce n'en est pas une.
int Touche_chiffre(std::uint8_t c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c == '0') return 10;
    const char* trouve = c ? std::strchr(CHIFFRES_AZERTY, static_cast<char>(c)) : nullptr;
    return trouve ? static_cast<int>(trouve - CHIFFRES_AZERTY) + 1 : 0;
}

// Mot simple, avec Ctrl, avec Alt (clavier étendu), dans l'ordre de NAVIGATION.
struct MOTS_NAVIGATION {
    std::uint16_t simple, ctrl, alt;
};
constexpr MOTS_NAVIGATION NAVIGATIONS[] = {
    {bios::HAUT, 0x8D00, 0x9800},       {bios::BAS, 0x9100, 0xA000},
    {bios::DROITE, bios::CTRL_DROITE, 0x9D00}, {bios::GAUCHE, bios::CTRL_GAUCHE, 0x9B00},
    {bios::DEBUT, bios::CTRL_DEBUT, 0x9700},   {bios::FIN, bios::CTRL_FIN, 0x9F00},
    {bios::PAGE_HAUT, bios::CTRL_PAGE_HAUT, 0x9900}, {bios::PAGE_BAS, bios::CTRL_PAGE_BAS, 0xA100},
    {bios::INSER, 0x9200, 0xA200},      {bios::SUPPR, 0x9300, 0xA300},
};

// Une touche reconnue : de fonction (1..12) ou de navigation.
struct CLE {
    int fonction = 0;
    int navigation = -1;
};

// Paramètre de modificateur xterm : 1 + Maj 1 + Alt 2 + Ctrl 4 (+ Méta 8, pris pour Alt).
// Rend 0 aucun, 1 Maj, 2 Ctrl, 3 Alt, comme bios::Fonction.
int Modificateur(int m) {
    int bits = m > 0 ? m - 1 : 0;
    if (bits & (2 | 8)) return 3;
    if (bits & 4) return 2;
    return bits & 1;
}

std::uint16_t Mot_cle(CLE cle, int modificateur) {
    if (cle.fonction) return bios::Fonction(cle.fonction, modificateur);
    if (cle.navigation < 0) return 0;
    return Mot_navigation(static_cast<NAVIGATION>(cle.navigation), modificateur);
}

// Lettre finale des formes CSI 1;m X et SS3 X.
CLE Cle_lettre(char finale) {
    switch (finale) {
        case 'A': return {0, HAUT};
        case 'B': return {0, BAS};
        case 'C': return {0, DROITE};
        case 'D': return {0, GAUCHE};
        case 'H': return {0, DEBUT};
        case 'F': return {0, FIN};
        case 'P': case 'Q': case 'R': case 'S': return {finale - 'P' + 1};
        default: return {};
    }
}

// Numéro des formes CSI n ~ (VT220).
CLE Cle_tilde(int n) {
    switch (n) {
        case 1: case 7: return {0, DEBUT};
        case 4: case 8: return {0, FIN};
        case 2: return {0, INSER};
        case 3: return {0, SUPPR};
        case 5: return {0, PAGE_HAUT};
        case 6: return {0, PAGE_BAS};
        case 23: case 24: return {n - 12};
        default: break;
    }
    if (n >= 11 && n <= 15) return {n - 10};
    if (n >= 17 && n <= 21) return {n - 11};
    return {};
}

// Paramètres numériques séparés par ';' (vide : 0) ; faux s'il s'y trouve autre chose.
bool Lit_parametres(std::string_view texte, std::vector<int>& nombres) {
    nombres.assign(1, 0);
    for (char c : texte) {
        if (c == ';') {
            nombres.push_back(0);
        } else if (c >= '0' && c <= '9') {
            nombres.back() = nombres.back() * 10 + (c - '0');
            if (nombres.back() > 9999) return false;
        } else {
            return false;  // marque privée ou intermédiaire : aucune touche
        }
    }
    return true;
}

std::uint16_t Interprete_csi(std::string_view parametres, char finale) {
    std::vector<int> p;
    if (!Lit_parametres(parametres, p)) return 0;
    int m = p.size() > 1 ? p[1] : 1;
    switch (finale) {
        case 'Z': return bios::MAJ_TAB;
        case '~': return Mot_cle(Cle_tilde(p[0]), Modificateur(m));
        case '$': return Mot_cle(Cle_tilde(p[0]), 1);  // rxvt : Maj
        case '^': return Mot_cle(Cle_tilde(p[0]), 2);  // rxvt : Ctrl
        case '@': return Mot_cle(Cle_tilde(p[0]), 2);  // rxvt : Ctrl+Maj
        case 'a': case 'b': case 'c': case 'd':  // rxvt : Maj + flèche
            return Mot_cle(Cle_lettre(static_cast<char>(finale - 'a' + 'A')), 0);
        default: return Mot_cle(Cle_lettre(finale), Modificateur(m));
    }
}

std::uint16_t Interprete_ss3(std::string_view parametres, char finale) {
    std::vector<int> p;
    if (!Lit_parametres(parametres, p)) return 0;
    if (finale == 'M') return bios::ENTREE;  // Entrée du pavé numérique
    if (finale >= 'a' && finale <= 'd')       // rxvt : Ctrl + flèche
        return Mot_cle(Cle_lettre(static_cast<char>(finale - 'a' + 'A')), 2);
    constexpr char PAVE[] = "*+,-./0123456789";  // SS3 j..y en mode application
    if (finale >= 'j' && finale <= 'y') return bios::Caractere(static_cast<std::uint8_t>(PAVE[finale - 'j']));
    if (finale == 'X') return bios::Caractere('=');
    return Mot_cle(Cle_lettre(finale), Modificateur(p.back() ? p.back() : 1));
}

// Échap suivi d'un caractère : Alt + cette touche, lettres et chiffres par leur place AZERTY.
std::uint16_t Alt_caractere(std::uint8_t c) {
    if (int chiffre = Touche_chiffre(c)) return bios::Alt_chiffre(chiffre % 10);
    if (c == ')') return bios::Mot(0x82);  // touche à droite du 0
    if (c == '=') return bios::Mot(0x83);
    if (c < 0x80 && bios::Balayage_lettre_azerty(static_cast<char>(c))) return bios::Alt_lettre(static_cast<char>(c));
    return 0;
}

// Échap suivi d'un caractère de contrôle.
std::uint16_t Alt_controle(std::uint8_t c) {
    switch (c) {
        case 0x7F: case 0x08: return bios::Mot(0x0E);  // Alt+Retour arrière
        case 0x0D: return bios::Mot(0x1C);
        case 0x09: return bios::Mot(0xA5);
        case 0x1B: return bios::Mot(0x01);              // Alt+Échap
        default: break;
    }
    if (c >= 1 && c <= 26) return bios::Alt_lettre(static_cast<char>('a' + c - 1));  // Ctrl+Alt
    return 0;
}

std::uint16_t Mot_caractere(std::uint8_t c) {
    if (c == 0x7F) return bios::RETOUR_ARRIERE;
    if (c == 0) return 0;  // Ctrl+Espace : aucune touche du PC
    return bios::Caractere(c);
}

bool Controle(std::uint8_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::uint16_t Mot_navigation(NAVIGATION touche, int modificateur) {
    const MOTS_NAVIGATION& n = NAVIGATIONS[touche];
    return modificateur == 3 ? n.alt : modificateur == 2 ? n.ctrl : n.simple;
}

void DECODEUR_TOUCHES::Ajoute_sequence(std::string_view sequence, std::uint16_t mot) {
    if (sequence.size() >= 2 && sequence[0] == ECHAP && mot) sequences[std::string(sequence)] = mot;
}

void DECODEUR_TOUCHES::Recoit(std::string_view octets, std::vector<std::uint16_t>& mots) {
    tampon.append(octets);
    Decode_tampon(false, mots);
}

void DECODEUR_TOUCHES::Delai_echu(std::vector<std::uint16_t>& mots) { Decode_tampon(true, mots); }

void DECODEUR_TOUCHES::Decode_tampon(bool delai_echu, std::vector<std::uint16_t>& mots) {
    while (!tampon.empty()) {
        std::vector<std::uint16_t> lus;
        ISSUE issue = Decode_un(delai_echu, lus);
        if (issue == ISSUE::INCOMPLET) return;
        for (std::uint16_t mot : lus)
            if (mot) Livre(mot, mots);
    }
}

void DECODEUR_TOUCHES::Livre(std::uint16_t mot, std::vector<std::uint16_t>& mots) {
    if (prefixe_fonction) {
        prefixe_fonction = false;
        if (int chiffre = Touche_chiffre(static_cast<std::uint8_t>(mot & 0xFF))) {
            mots.push_back(bios::Fonction(chiffre));
            return;
        }
        mots.push_back(CTRL_F);  // pas un chiffre : Ctrl+F compte pour lui-même
        if (mot == CTRL_F) return;
    } else if (mot == CTRL_F) {
        prefixe_fonction = true;
        return;
    }
    mots.push_back(mot);
}

DECODEUR_TOUCHES::ISSUE DECODEUR_TOUCHES::Decode_caractere(std::size_t debut, std::string& cp437,
                                                           std::size_t& fin) const {
    auto tete = static_cast<std::uint8_t>(tampon[debut]);
    fin = debut + 1;
    if (tete < 0x80) {
        cp437.assign(1, static_cast<char>(tete));
        return ISSUE::MOT;
    }
    std::size_t longueur = tete >= 0xC2 && tete <= 0xDF ? 2 : tete >= 0xE0 && tete <= 0xEF ? 3
                         : tete >= 0xF0 && tete <= 0xF4 ? 4 : 0;
    if (longueur == 0) return ISSUE::RIEN;  // octet isolé : pas de l'UTF-8
    for (std::size_t i = debut + 1; i < debut + longueur; ++i) {
        if (i >= tampon.size()) return ISSUE::INCOMPLET;
        if ((static_cast<std::uint8_t>(tampon[i]) & 0xC0) != 0x80) {
            fin = i;
            return ISSUE::RIEN;
        }
    }
    fin = debut + longueur;
    std::size_t pos = debut;
    // Hors de la page 437 : le plus proche qu'elle tient (È en E, € en EUR) ; rien s'il n'y en a pas.
    cp437 = Translittere_vers_cp437(Decode_utf8(tampon, pos));
    return cp437.empty() ? ISSUE::RIEN : ISSUE::MOT;
}

DECODEUR_TOUCHES::ISSUE DECODEUR_TOUCHES::Decode_un(bool delai_echu, std::vector<std::uint16_t>& lus) {
    if (tampon[0] == ECHAP) {
        std::uint16_t mot = 0;
        ISSUE issue = Decode_echappement(delai_echu, mot);
        if (issue == ISSUE::MOT) lus.push_back(mot);
        return issue;
    }
    std::string cp437;
    std::size_t fin = 0;
    ISSUE issue = Decode_caractere(0, cp437, fin);
    if (issue == ISSUE::INCOMPLET && !delai_echu) return issue;
    tampon.erase(0, issue == ISSUE::INCOMPLET ? tampon.size() : fin);
    if (issue != ISSUE::MOT) return ISSUE::RIEN;
    for (char c : cp437) lus.push_back(Mot_caractere(static_cast<std::uint8_t>(c)));
    return ISSUE::MOT;
}

DECODEUR_TOUCHES::ISSUE DECODEUR_TOUCHES::Decode_echappement(bool delai_echu, std::uint16_t& mot) {
    // Incomplet : on attend la suite, sauf si le délai est passé (on abandonne alors le début).
    auto incomplet = [&] {
        if (!delai_echu) return ISSUE::INCOMPLET;
        tampon.clear();
        return ISSUE::RIEN;
    };
    auto consomme = [&](std::size_t n, std::uint16_t m) {
        tampon.erase(0, n);
        mot = m;
        return m ? ISSUE::MOT : ISSUE::RIEN;
    };
    if (tampon.size() == 1) return delai_echu ? consomme(1, bios::ECHAP) : ISSUE::INCOMPLET;

    // Séquences de terminfo : la plus longue qui commence le tampon.
    const std::pair<const std::string, std::uint16_t>* trouvee = nullptr;
    bool prefixe = false;
    for (const auto& s : sequences) {
        if (tampon.starts_with(s.first) && (!trouvee || s.first.size() > trouvee->first.size())) trouvee = &s;
        if (s.first.size() > tampon.size() && s.first.starts_with(tampon)) prefixe = true;
    }
    if (prefixe && !delai_echu) return ISSUE::INCOMPLET;
    if (trouvee) return consomme(trouvee->first.size(), trouvee->second);

    const char second = tampon[1];
    if (second == '[' || second == 'O') {
        std::size_t i = 2;
        // Console Linux : F1..F5 sont ESC [ [ A..E.
        if (second == '[' && i < tampon.size() && tampon[i] == '[') {
            if (tampon.size() < 4) return incomplet();
            char f = tampon[3];
            return consomme(4, f >= 'A' && f <= 'E' ? bios::Fonction(f - 'A' + 1) : 0);
        }
        // Paramètres et intermédiaires, puis la finale ; ESC O seul est Alt+O.
        while (i < tampon.size() && tampon[i] >= 0x20 && tampon[i] <= 0x3F) ++i;
        if (i == tampon.size()) {
            if (second == 'O' && i == 2 && delai_echu) return consomme(2, bios::Alt_lettre('o'));
            return incomplet();
        }
        const char finale = tampon[i];
        if (finale < 0x40 || finale > 0x7E) return consomme(i, 0);  // séquence rompue : abandonnée
        std::string_view parametres(tampon.data() + 2, i - 2);
        std::uint16_t m = second == '[' ? Interprete_csi(parametres, finale) : Interprete_ss3(parametres, finale);
        return consomme(i + 1, m);
    }
    const auto suivant = static_cast<std::uint8_t>(second);
    if (Controle(suivant)) return consomme(2, Alt_controle(suivant));
    std::string cp437;
    std::size_t fin = 0;
    ISSUE issue = Decode_caractere(1, cp437, fin);
    if (issue == ISSUE::INCOMPLET) return incomplet();
    // Alt+È : la touche de la lettre approchée, E.
    return consomme(fin, issue == ISSUE::MOT ? Alt_caractere(static_cast<std::uint8_t>(cp437[0])) : 0);
}

}  // namespace pc::terminal
