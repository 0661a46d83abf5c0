#include "pc/backends/terminal/terminfo.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "pc/backends/terminal/decodeur_touches.h"
#include "pc/texte/touches_bios.h"

// En dernier : term.h définit des macros aux noms courants (lines, columns...).
#include <curses.h>
#include <term.h>

namespace pc::terminal {
namespace {

std::string Chaine(const char* nom) {
    // tigetstr returns null for a capability the entry lacks and (char*)-1 for a name that is no
    // string capability; both must be caught before the pointer is read as text.
    char* valeur = tigetstr(const_cast<char*>(nom));
    if (valeur == nullptr || valeur == reinterpret_cast<char*>(-1)) return {};
    return Sans_bourrage(valeur);
}

// tigetflag gives -1 for a name that is not a boolean, so a plain truth test would take an unknown
// flag for a set one.
bool Drapeau(const char* nom) { return tigetflag(const_cast<char*>(nom)) > 0; }

void Charge_mouvements(MOUVEMENTS& m) {
    m.retour = Chaine("cr");
    m.origine = Chaine("home");
    m.haut1 = Chaine("cuu1");
    m.bas1 = Chaine("cud1");
    m.droite1 = Chaine("cuf1");
    m.gauche1 = Chaine("cub1");
    m.haut = FORMAT(Chaine("cuu"));
    m.bas = FORMAT(Chaine("cud"));
    m.droite = FORMAT(Chaine("cuf"));
    m.gauche = FORMAT(Chaine("cub"));
    m.colonne = FORMAT(Chaine("hpa"));
    m.ligne = FORMAT(Chaine("vpa"));
    m.region = FORMAT(Chaine("csr"));
    // La forme ANSI sans paramètre rend tout l'écran, quelle que soit sa hauteur.
    if (Chaine("csr") == "\x1b[%i%p1%d;%p2%dr") m.region_entiere = "\x1b[r";
    m.index = Chaine("ind");
    m.index_inverse = Chaine("ri");
    m.index_n = FORMAT(Chaine("indn"));
    m.index_inverse_n = FORMAT(Chaine("rin"));
    m.insere_lignes = FORMAT(Chaine("il"));
    m.supprime_lignes = FORMAT(Chaine("dl"));
    m.efface_cases = FORMAT(Chaine("ech"));
    m.efface_fin_ligne = Chaine("el");
    m.fond_efface = Drapeau("bce");
}

// Les touches étendues de ncurses : suffixe 3 Alt, 5 Ctrl, 6 Ctrl+Maj, 7 Ctrl+Alt.
struct NOM_NAVIGATION {
    const char* nom;        // racine étendue (kLFT5...)
    const char* standard;   // touche simple
    const char* maj;        // forme Maj standard, prise pour la touche simple
    NAVIGATION touche;
};
// Up and Down take kri and kind as their shifted forms; the other rows repeat the root, since the
// name without a suffix is already the shifted key.
constexpr NOM_NAVIGATION NOMS[] = {
    {"kUP", "kcuu1", "kri", HAUT},      {"kDN", "kcud1", "kind", BAS},
    {"kRIT", "kcuf1", "kRIT", DROITE},  {"kLFT", "kcub1", "kLFT", GAUCHE},
    {"kHOM", "khome", "kHOM", DEBUT},   {"kEND", "kend", "kEND", FIN},
    {"kPRV", "kpp", "kPRV", PAGE_HAUT}, {"kNXT", "knp", "kNXT", PAGE_BAS},
    {"kIC", "kich1", "kIC", INSER},     {"kDC", "kdch1", "kDC", SUPPR},
};

// A capability the terminal lacks arrives empty and adds no entry. Duplicates are kept, in the
// order of loading.
void Ajoute(CAPACITES& c, const std::string& sequence, std::uint16_t mot) {
    if (!sequence.empty()) c.touches.emplace_back(sequence, mot);
}

void Charge_touches(CAPACITES& c) {
    for (const NOM_NAVIGATION& n : NOMS) {
        Ajoute(c, Chaine(n.standard), Mot_navigation(n.touche, 0));
        Ajoute(c, Chaine(n.maj), Mot_navigation(n.touche, 0));
        // Suffixes 3, 4 and 7 fold into modifier 3 (Alt), 5 and 6 into 2 (Ctrl): kLFT5 becomes
        // Ctrl+Left.
        constexpr std::pair<char, int> SUFFIXES[] = {{'3', 3}, {'4', 3}, {'5', 2}, {'6', 2}, {'7', 3}};
        for (auto [suffixe, modificateur] : SUFFIXES)
            Ajoute(c, Chaine((std::string(n.nom) + suffixe).c_str()), Mot_navigation(n.touche, modificateur));
    }
    // kf1..kf60 des terminaux de la famille xterm : par douze, simple, Maj, Ctrl, Ctrl+Maj, Alt.
    constexpr int MODIFICATEUR_GROUPE[] = {0, 1, 2, 2, 3};
    // kf29 gives (29 - 1) % 12 + 1 = 5 and group 28 / 12 = 2, so Ctrl+F5. The bound of 60 keeps
    // the group index at 4 or below, inside the table.
    for (int n = 1; n <= 60; ++n)
        Ajoute(c, Chaine(("kf" + std::to_string(n)).c_str()),
               bios::Fonction((n - 1) % 12 + 1, MODIFICATEUR_GROUPE[(n - 1) / 12]));
    Ajoute(c, Chaine("kcbt"), bios::MAJ_TAB);
    Ajoute(c, Chaine("kent"), bios::ENTREE);
}

// Les couleurs de terminfo (colors, setaf, setab), sauf si l'usager n'en veut pas
// (https://no-color.org) ; sans elles, les attributs du texte qu'a le terminal.
void Charge_couleurs(CAPACITES& c) {
    c.gras = Chaine("bold");
    c.inverse = Chaine("rev");
    c.souligne_texte = Chaine("smul");
    c.clignote = Chaine("blink");
    c.avant = FORMAT(Chaine("setaf"));
    c.fond = FORMAT(Chaine("setab"));
    const char* sans = std::getenv("NO_COLOR");
    if ((sans && *sans) || c.couleurs < 8 || c.avant.empty() || c.fond.empty()) {
        c.couleurs = 0;
        // L'effacement ne donnerait pas la vidéo inverse aux cases effacées.
        c.mouvements.fond_efface = false;
        return;
    }
    c.couleurs_ansi = c.avant(1) == "\x1b[31m" && c.fond(1) == "\x1b[41m" && (c.couleurs < 16 || c.avant(9) == "\x1b[91m");
}

void Charge_formes(CAPACITES& c) {
    // An entry with Ss accepts a shape number. Without it the Linux console has its own sequences,
    // and elsewhere the three shapes stay empty.
    std::string ss = Chaine("Ss");
    if (!ss.empty()) {
        // Formes DECSCUSR clignotantes, comme le curseur du PC.
        c.bloc = Avec_parametres(ss, 1);
        c.souligne = Avec_parametres(ss, 3);
        // 0 rend la forme choisie par l'utilisateur, là où Se imposerait un bloc fixe.
        c.forme_normale = Avec_parametres(ss, 0);
        return;
    }
    if (c.console_linux) {
        c.bloc = "\x1b[?6c";
        c.souligne = "\x1b[?2c";
        c.forme_normale = "\x1b[?0c";
    }
}

}  // namespace

bool Charge_terminfo(int fd, CAPACITES& c, std::string& raison) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
        raison = "la variable TERM ne désigne aucun terminal utilisable";
        return false;
    }
    int erreur = 0;
    // Une seconde lecture (un autre TERM) rend la précédente au lieu de la perdre.
    TERMINAL* precedente = cur_term;
    if (setupterm(term, fd, &erreur) != OK) {
        set_curterm(precedente);
        raison = std::string("le type de terminal « ") + term + " » est inconnu de terminfo";
        return false;
    }
    if (precedente && precedente != cur_term) del_curterm(precedente);
    if (Chaine("cup").empty()) {
        raison = std::string("le terminal « ") + term + " » ne sait pas placer le curseur";
        return false;
    }
    c.entre_ecran = Chaine("smcup");
    c.quitte_ecran = Chaine("rmcup");
    c.pave_application = Chaine("smkx");
    c.pave_normal = Chaine("rmkx");
    c.cache_curseur = Chaine("civis");
    c.montre_curseur = Chaine("cnorm");
    c.efface = Chaine("clear");
    c.attributs_normaux = Chaine("sgr0");
    if (c.attributs_normaux.empty()) c.attributs_normaux = "\x1b[0m";
    c.place = FORMAT(Chaine("cup"));
    c.couleurs = tigetnum(const_cast<char*>("colors"));
    c.console_linux = std::strncmp(term, "linux", 5) == 0;
    Charge_mouvements(c.mouvements);
    Charge_couleurs(c);
    Charge_formes(c);
    Charge_touches(c);
    return true;
}

// tiparm returns a buffer that its next call reuses, so the result is copied into a string at
// once.
std::string Avec_parametres(const std::string& format, int a, int b) {
    return Sans_bourrage(tiparm(format.c_str(), a, b));
}

// The key packs a into the high 16 bits and b into the low 16: (3, 7) gives 196615. The returned
// reference survives later insertions, because unordered_map does not move its elements when it
// rehashes.
const std::string& FORMAT::operator()(int a, int b) const {
    const int cle = a << 16 | (b & 0xFFFF);
    auto place = valeurs.find(cle);
    if (place == valeurs.end()) place = valeurs.emplace(cle, Avec_parametres(modele, a, b)).first;
    return place->second;
}

// $<n>, $<n.m>, avec * ou / : le bourrage de terminfo, jamais un texte à montrer.
std::string Sans_bourrage(std::string s) {
    // After an erase the search resumes at the same index, where the following text has moved;
    // after a "$<" that is not padding it steps past the two characters. An unclosed "$<" ends the
    // loop and stays in the text.
    for (std::size_t debut = s.find("$<"); debut != std::string::npos; debut = s.find("$<", debut)) {
        std::size_t fin = s.find('>', debut);
        if (fin == std::string::npos) break;
        std::string_view dedans(s.data() + debut + 2, fin - debut - 2);
        const bool bourrage = !dedans.empty() && dedans.find_first_not_of("0123456789.*/") == std::string_view::npos;
        if (bourrage) s.erase(debut, fin - debut + 1);
        else debut += 2;
    }
    return s;
}

// Looks cup up in the current entry on each call and bypasses the FORMAT cache.
std::string Va_a(int ligne, int colonne) { return Avec_parametres(Chaine("cup"), ligne, colonne); }

}  // namespace pc::terminal
