/*
 * Writes text straight into video memory and reads keys through the BIOS layer. Output passes byte
 * by byte through Ecrit_octet, which handles control codes, wrapping and scrolling; input passes
 * through Lit_caractere, which splits extended keys in two. Public coordinates start at 1,
 * internal ones (names ending in 0, and the stored cursor) at 0. The current attribute and the
 * pending scan code are shared by all calls until Reinitialise_console.
 */
#include "pc/texte/console.h"

#include <algorithm>
#include <cstring>

#include "pc/backend.h"
#include "pc/texte/bios.h"
#include "pc/texte/ecran_texte.h"

namespace pc {
namespace {

std::uint8_t attribut_courant = 7;
int balayage_en_attente = -1;  // second octet d'une touche étendue

// Each cell is two bytes, character then attribute. Nothing is checked here: callers must pass a
// position on the screen.
std::uint8_t* Case(int colonne0, int ligne0) {
    return Memoire_video() + ligne0 * OCTETS_LIGNE + colonne0 * 2;
}

POSITION_CURSEUR& Curseur0() { return Ecran().curseur[0]; }

void Remplit_ligne(int ligne0, int colonne0, int colonne1) {
    for (int c = colonne0; c <= colonne1; ++c) {
        Case(c, ligne0)[0] = ' ';
        Case(c, ligne0)[1] = attribut_courant;
    }
}

void Copie_ligne(int de0, int vers0, int colonne0, int colonne1) {
    std::memmove(Case(colonne0, vers0), Case(colonne0, de0), (colonne1 - colonne0 + 1) * 2);
}

// Un rectangle qui déborde est ramené à l'écran : rien ne se lit ni ne s'écrit hors de la
// mémoire vidéo. Faux s'il n'en reste rien.
bool Borne_rectangle(int& colonne1, int& ligne1, int& colonne2, int& ligne2) {
    colonne1 = std::max(colonne1, 1);
    ligne1 = std::max(ligne1, 1);
    colonne2 = std::min(colonne2, COLONNES);
    ligne2 = std::min(ligne2, static_cast<int>(Ecran().lignes));
    // A reversed rectangle is empty as well: columns 5 to 4 fail this test.
    return colonne1 <= colonne2 && ligne1 <= ligne2;
}

// Keeps the column. On the last row the cursor stays and the screen moves up under it, with the
// new row blank in the current attribute.
void Ligne_suivante() {
    POSITION_CURSEUR& c = Curseur0();
    if (c.ligne + 1 < Ecran().lignes) {
        ++c.ligne;
        return;
    }
    Defile_haut(1, 1, COLONNES, Ecran().lignes);
}

void Ecrit_octet(std::uint8_t o) {
    POSITION_CURSEUR& c = Curseur0();
    switch (o) {
        case 7: Sonnerie(); return;
        // Only moves: nothing is erased, and it stops at the left edge without going up a row.
        case 8: if (c.colonne > 0) --c.colonne; return;
        case 10: Ligne_suivante(); return;
        case 13: c.colonne = 0; return;
        default: break;
    }
    Case(c.colonne, c.ligne)[0] = o;
    Case(c.colonne, c.ligne)[1] = attribut_courant;
    // The wrap is immediate: writing in the last column of the last row scrolls at once, without
    // waiting for another character.
    if (++c.colonne < COLONNES) return;
    c.colonne = 0;
    Ligne_suivante();
}

}  // namespace

std::uint8_t Attribut_texte() { return attribut_courant; }
void Fixe_attribut_texte(std::uint8_t attribut) { attribut_courant = attribut; }

void Ecrit_console(std::string_view cp437) {
    for (char o : cp437) Ecrit_octet(static_cast<std::uint8_t>(o));
}

void Ecrit_console(long nombre) { Ecrit_console(std::to_string(nombre)); }

void Ecrit_ligne_console(std::string_view cp437) {
    Ecrit_console(cp437);
    Ecrit_console("\r\n");
}

// A position off the screen is ignored and the cursor stays where it was.
void Va_xy(int colonne, int ligne) {
    if (colonne < 1 || colonne > COLONNES || ligne < 1 || ligne > Ecran().lignes) return;
    Curseur0() = {static_cast<std::uint8_t>(colonne - 1), static_cast<std::uint8_t>(ligne - 1)};
}

int Colonne_console() { return Curseur0().colonne + 1; }
int Ligne_console() { return Curseur0().ligne + 1; }

void Efface_ecran() {
    for (int l = 0; l < Ecran().lignes; ++l) Remplit_ligne(l, 0, COLONNES - 1);
    Curseur0() = {0, 0};
}

void Efface_fin_ligne() { Remplit_ligne(Curseur0().ligne, Curseur0().colonne, COLONNES - 1); }

void Defile_haut(int colonne1, int ligne1, int colonne2, int ligne2) {
    if (!Borne_rectangle(colonne1, ligne1, colonne2, ligne2)) return;
    // Goes from top to bottom so that each row is read before it is overwritten: for rows 1 to 3,
    // 2 goes onto 1, then 3 onto 2. A single row is just blanked.
    for (int l = ligne1 - 1; l < ligne2 - 1; ++l) Copie_ligne(l + 1, l, colonne1 - 1, colonne2 - 1);
    Remplit_ligne(ligne2 - 1, colonne1 - 1, colonne2 - 1);
}

void Defile_bas(int colonne1, int ligne1, int colonne2, int ligne2) {
    if (!Borne_rectangle(colonne1, ligne1, colonne2, ligne2)) return;
    // Goes from bottom to top for the same reason; the other order would repeat the first row all
    // the way down.
    for (int l = ligne2 - 1; l > ligne1 - 1; --l) Copie_ligne(l - 1, l, colonne1 - 1, colonne2 - 1);
    Remplit_ligne(ligne1 - 1, colonne1 - 1, colonne2 - 1);
}

void Mode_texte_couleur(bool police_8_points) {
    ECRAN_TEXTE& e = Ecran();
    e.police_8_points = police_8_points;
    // Must be set before Efface_ecran, which clears as many rows as this says.
    e.lignes = police_8_points ? 50 : 25;
    e.mode_graphique = false;
    e.page_affichee = 0;
    attribut_courant = 7;
    Efface_ecran();
}

std::uint8_t Lit_caractere() {
    if (balayage_en_attente >= 0) {
        auto balayage = static_cast<std::uint8_t>(balayage_en_attente);
        balayage_en_attente = -1;
        return balayage;
    }
    std::uint16_t mot = Bios_lit_clavier();
    auto caractere = static_cast<std::uint8_t>(mot & 0xFF);
    // 0xE0 : touche grise d'un clavier étendu, rendue comme une touche étendue.
    if (caractere == 0 || (caractere == 0xE0 && (mot >> 8) != 0)) {
        // The scan code waits for the next call: word 0x3B00 gives 0, then 0x3B. A 0xE0 with no
        // scan code is the ordinary character α and is returned as such.
        balayage_en_attente = mot >> 8;
        return 0;
    }
    return caractere;
}

// The pending half is tested first, as testing an empty BIOS buffer may put the program to sleep.
bool Touche_frappee() { return balayage_en_attente >= 0 || Bios_touche_prete(); }

std::string Lit_ligne(std::size_t longueur_max) {
    std::string ligne;
    for (;;) {
        std::uint8_t c = Lit_caractere();
        if (c == 0) {
            // Without this second read, the scan code would be taken for text: 0x3B from F1 would
            // enter a semicolon.
            Lit_caractere();  // touche étendue : ignorée
            continue;
        }
        if (c == 13) break;
        if (c == 8) {
            if (ligne.empty()) continue;
            ligne.pop_back();
            // Backspace alone does not erase, so step back, write a space and step back again.
            Ecrit_console("\b \b");
            continue;
        }
        // Once the line is full, further characters are dropped without echo; Enter and Backspace,
        // handled above, still work.
        if (c < 32 || ligne.size() >= longueur_max) continue;
        ligne += static_cast<char>(c);
        Ecrit_octet(c);
    }
    Ecrit_console("\r\n");
    return ligne;
}

namespace {

// Widened before multiplying: 5,000,000 ms gives 5,000,000,000 µs, too large for 32 bits.
std::int64_t Echeance(unsigned millisecondes) { return Backend().Temps_us() + std::int64_t{millisecondes} * 1000; }

// Dort sur l'entrée jusqu'à fin ; avec sur_touche, une touche déposée réveille tout de
// suite. Vrai si une touche est arrivée pendant le sommeil.
bool Dort_jusqu_a(std::int64_t fin, bool sur_touche) {
    BACKEND& b = Backend();
    // Counts arrivals instead of looking at the buffer, where an older unread key would pass for a
    // new one.
    const std::uint32_t depots = Clavier_depots();
    // The remaining time is computed again on every pass, since a wait may return early.
    for (std::int64_t reste = fin - b.Temps_us(); reste > 0; reste = fin - b.Temps_us()) {
        Rafraichit_et_attend(reste);
        if (sur_touche && Clavier_depots() != depots) return true;
    }
    return Clavier_depots() != depots;
}

}  // namespace

void Attend_ms(unsigned millisecondes) { Dort_jusqu_a(Echeance(millisecondes), false); }

bool Attend_touche_ms(unsigned millisecondes) {
    // Fixed before the key test, which may itself sleep, so that this time counts as part of the
    // wait.
    const std::int64_t fin = Echeance(millisecondes);
    return Touche_frappee() || Dort_jusqu_a(fin, true);
}

void Sonnerie() { Backend().Sonnerie(); }

void Reinitialise_console() {
    attribut_courant = 7;
    balayage_en_attente = -1;
}

}  // namespace pc
