// Petit émulateur de terminal pour les essais : ce que montrerait un terminal de la famille
// xterm après avoir reçu des octets (texte UTF-8, CSI des mouvements, effacements, régions,
// insertions, SGR). Avec fond_efface, un effacement prend le fond courant (bce).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/cp437.h"

namespace pc::terminal::essai {

// Couleur telle que reçue : -1 celle du terminal, 0..255 un indice, 1 << 24 | RGB directe.
struct CASE_VUE {
    // Inverse video is only recorded as a flag: avant and fond keep the colours as received and
    // are not swapped.
    char32_t caractere = U' ';
    int avant = -1, fond = -1;
    bool clignote = false, gras = false, inverse = false, souligne = false;
};

// Bytes enter through Recoit, which sorts them into controls, escape sequences and text. All of
// these act on one grid, one cursor and one set of current attributes, so the result depends on
// the order received.
class EMULATEUR_VT {
public:
    static constexpr int LARGEUR = 80, HAUTEUR = 25;

    explicit EMULATEUR_VT(bool fond_efface) : bce(fond_efface) { Efface(0, 0, HAUTEUR - 1, LARGEUR - 1); }

    // No parser state is kept between calls, so a sequence must arrive whole in one call: Csi
    // drops one that is cut short.
    void Recoit(std::string_view octets) {
        std::size_t i = 0;
        while (i < octets.size()) {
            const unsigned char o = static_cast<unsigned char>(octets[i]);
            if (o == 0x1b) {
                i = Echappement(octets, i + 1);
                continue;
            }
            if (o < 0x20) {
                Controle(o);
                ++i;
                continue;
            }
            // This branch does not move i itself; it relies on Decode_utf8 to advance it past the
            // character.
            Ecrit(Decode_utf8(octets, i));
        }
    }

    // Indices are zero-based and not checked. The reference shows later writes to the same cell.
    const CASE_VUE& Case(int ligne, int colonne) const { return grille[ligne][colonne]; }
    // Zero-based, whereas the sequences count from 1. After a character in the last column,
    // colonne stays at 79.
    int ligne = 0, colonne = 0;
    bool curseur_visible = true;
    std::string inconnues;  // séquences non comprises : un essai les refuse

private:
    void Controle(unsigned char o) {
        // Moves within the line cancel a pending wrap. A tab goes to the next multiple of 8:
        // column 5 gives 8, and column 75 gives 79 because 80 is clamped.
        if (o == '\r') colonne = 0, suspens = false;
        else if (o == '\n') Descend();
        else if (o == '\b') colonne = colonne > 0 ? colonne - 1 : 0, suspens = false;
        else if (o == '\t') colonne = std::min(LARGEUR - 1, (colonne / 8 + 1) * 8), suspens = false;
        else if (o == 0x0e || o == 0x0f || o == 0x07 || o == 0x18) {
        } else inconnues += "^" + std::to_string(o) + " ";
    }

    void Ecrit(char32_t c) {
        // The wrap is delayed until another character comes, so filling the bottom right cell does
        // not scroll the screen by itself.
        if (suspens) {
            colonne = 0;
            Descend();
        }
        grille[ligne][colonne] = {c, avant, fond, clignote, gras, inverse, souligne};
        if (colonne + 1 < LARGEUR) ++colonne;
        else suspens = true;
    }

    void Descend() {
        suspens = false;
        // Only the bottom margin scrolls the region. Below it the cursor goes down to the last
        // line and stays there. The column is kept, since a line feed implies no carriage return.
        if (ligne == bas) Defile(haut, bas, 1);
        else if (ligne + 1 < HAUTEUR) ++ligne;
    }

    // n > 0 : vers le haut ; n < 0 : vers le bas.
    void Defile(int de, int a, int n) {
        if (n > 0) {
            for (int l = de; l <= a; ++l)
                if (l + n <= a) grille[l] = grille[l + n];
                else Efface(l, 0, l, LARGEUR - 1);
        } else {
            for (int l = a; l >= de; --l)
                if (l + n >= de) grille[l] = grille[l + n];
                else Efface(l, 0, l, LARGEUR - 1);
        }
    }

    void Efface(int l1, int c1, int l2, int c2) {
        for (int l = l1; l <= l2; ++l)
            for (int c = (l == l1 ? c1 : 0); c <= (l == l2 ? c2 : LARGEUR - 1); ++c)
                grille[l][c] = {U' ', bce ? avant : -1, bce ? fond : -1, false, false};
    }

    std::size_t Echappement(std::string_view s, std::size_t i) {
        if (i >= s.size()) return i;
        const char c = s[i];
        if (c == '[') return Csi(s, i + 1);
        // Skips the designator as well, so it is not written as text. The result may pass the end
        // of the string, which the loop in Recoit accepts.
        if (c == '(' || c == ')') return i + 2;  // jeu de caractères
        if (c == 'M') {
            // Mirror of Descend: at the top margin the region scrolls down instead of the cursor
            // going up.
            if (ligne == haut) Defile(haut, bas, -1);
            else if (ligne > 0) --ligne;
            suspens = false;
        } else if (c == 'D') Descend();
        else if (c == '=' || c == '>' || c == '7' || c == '8') {
        } else inconnues += std::string("ESC ") + c + " ";
        return i + 1;
    }

    std::size_t Csi(std::string_view s, std::size_t i) {
        std::string prive, intermediaire;
        std::vector<int> p;
        std::string nombre;
        bool vu = false;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '?' || c == '>' || c == '=') prive += c;
            else if (c >= '0' && c <= '9') nombre += c, vu = true;
            else if (c == ';' || c == ':') p.push_back(nombre.empty() ? -1 : std::stoi(nombre)), nombre.clear(), vu = true;
            else if (c >= 0x20 && c <= 0x2f) intermediaire += c;
            else break;
        }
        if (vu) p.push_back(nombre.empty() ? -1 : std::stoi(nombre));
        if (i >= s.size()) return i;
        Commande(s[i], prive, intermediaire, p);
        return i + 1;
    }

    // Absent, empty and zero parameters all take the default, so a move by 0 counts as a move by
    // 1.
    static int P(const std::vector<int>& p, std::size_t k, int defaut) {
        return k < p.size() && p[k] > 0 ? p[k] : defaut;
    }

    void Va(int l, int c) {
        ligne = std::clamp(l, 0, HAUTEUR - 1);
        colonne = std::clamp(c, 0, LARGEUR - 1);
        suspens = false;
    }

    void Commande(char f, const std::string& prive, const std::string& inter, const std::vector<int>& p) {
        if (!prive.empty()) {
            if (prive == "?" && (f == 'h' || f == 'l')) {
                // Other private modes are accepted without being noted in inconnues.
                for (int n : p)
                    if (n == 25) curseur_visible = f == 'h';
                return;
            }
            if (f == 'c') return;
            inconnues += "CSI " + prive + f + " ";
            return;
        }
        if (f == 'h' || f == 'l') return;  // modes ANSI (34 : curseur de screen)
        if (!inter.empty()) {
            if (inter == " " && f == 'q') return;  // forme du curseur
            inconnues += std::string("CSI ") + inter + f + " ";
            return;
        }
        const int n = P(p, 0, 1);
        switch (f) {
            case 'H': case 'f': Va(P(p, 0, 1) - 1, P(p, 1, 1) - 1); break;
            case 'G': Va(ligne, n - 1); break;
            case 'd': Va(n - 1, colonne); break;
            case 'A': Va(std::max(ligne - n, ligne >= haut ? haut : 0), colonne); break;
            case 'B': Va(std::min(ligne + n, ligne <= bas ? bas : HAUTEUR - 1), colonne); break;
            case 'C': Va(ligne, colonne + n); break;
            case 'D': Va(ligne, colonne - n); break;
            case 'r':
                // Margins arrive counted from 1 and inclusive; without parameters the region is
                // the whole screen again. Setting them also sends the cursor home.
                haut = P(p, 0, 1) - 1;
                bas = P(p, 1, HAUTEUR) - 1;
                Va(0, 0);
                break;
            case 'S': Defile(haut, bas, n); break;
            case 'T': Defile(haut, bas, -n); break;
            // Only the lines from the cursor to the bottom margin shift. Outside the region
            // nothing happens, not even the return to column 0.
            case 'L': if (ligne >= haut && ligne <= bas) Defile(ligne, bas, -n), colonne = 0, suspens = false; break;
            case 'M': if (ligne >= haut && ligne <= bas) Defile(ligne, bas, n), colonne = 0, suspens = false; break;
            // Erases in place without shifting the rest of the line; from column 78, n = 5 stops
            // at 79.
            case 'X': Efface(ligne, colonne, ligne, std::min(LARGEUR - 1, colonne + n - 1)); suspens = false; break;
            case 'K': {
                const int mode = P(p, 0, 0);
                if (mode == 0) Efface(ligne, colonne, ligne, LARGEUR - 1);
                else if (mode == 1) Efface(ligne, 0, ligne, colonne);
                else Efface(ligne, 0, ligne, LARGEUR - 1);
                suspens = false;
                break;
            }
            case 'J':
                if (P(p, 0, 0) == 2) Efface(0, 0, HAUTEUR - 1, LARGEUR - 1);
                else Efface(ligne, colonne, HAUTEUR - 1, LARGEUR - 1);
                break;
            case 'm': Sgr(p); break;
            case 't': break;
            default: inconnues += std::string("CSI ") + f + " ";
        }
    }

    void Sgr(std::vector<int> p) {
        // A bare "m" is a full reset, the same as "0m".
        if (p.empty()) p.push_back(0);
        for (std::size_t k = 0; k < p.size(); ++k) {
            const int n = p[k] < 0 ? 0 : p[k];
            if (n == 0) avant = fond = -1, clignote = gras = inverse = souligne = false;
            else if (n == 7 || n == 27) inverse = n == 7;
            else if (n == 4 || n == 24) souligne = n == 4;
            else if (n == 1) gras = true;
            else if (n == 22) gras = false;
            else if (n == 5) clignote = true;
            else if (n == 25) clignote = false;
            else if (n >= 30 && n <= 37) avant = n - 30;
            else if (n >= 40 && n <= 47) fond = n - 40;
            else if (n >= 90 && n <= 97) avant = n - 90 + 8;
            else if (n >= 100 && n <= 107) fond = n - 100 + 8;
            else if (n == 39) avant = -1;
            else if (n == 49) fond = -1;
            else if ((n == 38 || n == 48) && k + 1 < p.size()) {
                // The extra parameters must be skipped, otherwise the 5 of 38;5;n would be read
                // again as blinking. Bit 24 keeps direct colours apart from indices: 38;2;0;0;0
                // gives 1 << 24, not index 0.
                int& cible = n == 38 ? avant : fond;
                if (p[k + 1] == 5 && k + 2 < p.size()) cible = p[k + 2], k += 2;
                else if (p[k + 1] == 2 && k + 4 < p.size())
                    cible = 1 << 24 | p[k + 2] << 16 | p[k + 3] << 8 | p[k + 4], k += 4;
            } else inconnues += "SGR " + std::to_string(n) + " ";
        }
    }

    bool bce;
    std::array<std::array<CASE_VUE, LARGEUR>, HAUTEUR> grille{};
    // Scroll region, zero-based with both ends included.
    int haut = 0, bas = HAUTEUR - 1;
    int avant = -1, fond = -1;
    bool clignote = false, gras = false, inverse = false, souligne = false, suspens = false;
};

}  // namespace pc::terminal::essai
