/*
 * Builds the queries sent to the terminal and picks its answers out of the bytes read back.
 * Extrait_reponses tries a match at each escape byte, records and removes a complete answer, and
 * leaves the other bytes in order. Appending new input to that remainder and calling again
 * completes an answer that arrived in pieces.
 */
#include "pc/backends/terminal/sonde.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace pc::terminal {
namespace {

constexpr std::string_view QUESTION_KITTY = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";

// Les paramètres numériques d'un CSI (« 6;20;10 »).
std::vector<int> Parametres(std::string_view p) {
    std::vector<int> n{0};
    for (char c : p) {
        if (c == ';') n.push_back(0);
        else if (c >= '0' && c <= '9') n.back() = n.back() * 10 + (c - '0');
    }
    return n;
}

// Une réponse qui commence en debut : sa longueur, 0 si ce n'en est pas une, -1 si incomplète.
long Reponse(std::string_view s, REPONSES& r) {
    // A digit or ? is required after the bracket, so an arrow key such as ESC [ A is not held back
    // as an unfinished answer.
    if (s.starts_with("\x1b[?") || (s.size() > 2 && s[0] == '\x1b' && s[1] == '[' && s[2] >= '0' && s[2] <= '9')) {
        std::size_t i = 2;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';' || s[i] == '?')) ++i;
        if (i == s.size()) return -1;
        std::string_view p = s.substr(2, i - 2);
        if (s[i] == 'c' && p.starts_with('?')) {
            r.attributs = true;
            // ESC [ ?62;4;22 c yields 62, 4 and 22, so sixel becomes true.
            for (int a : Parametres(p.substr(1))) r.sixel |= a == 4;
            return static_cast<long>(i + 1);
        }
        std::vector<int> n = Parametres(p);
        if (s[i] == 't' && n.size() == 3 && n[0] == 6) {
            r.hauteur_case = n[1];
            r.largeur_case = n[2];
            return static_cast<long>(i + 1);
        }
        // A key such as ESC [ 5 ~ ends up here and stays in the input.
        return 0;
    }
    if (s.starts_with("\x1b_G")) {
        std::size_t fin = s.find("\x1b\\");
        if (fin == std::string_view::npos) return -1;
        // A reply without ;OK is still consumed, but does not set kitty.
        r.kitty |= s.substr(0, fin).find(";OK") != std::string_view::npos;
        return static_cast<long>(fin + 2);
    }
    return 0;
}

}  // namespace

std::string Questions(bool kitty) {
    std::string q = "\x1b[16t";
    if (kitty) q += QUESTION_KITTY;
    return q + "\x1b[c";
}

void Extrait_reponses(std::string& octets, REPONSES& r) {
    std::string reste;
    std::size_t i = 0;
    while (i < octets.size()) {
        std::string_view s = std::string_view(octets).substr(i);
        long n = s[0] == '\x1b' ? Reponse(s, r) : 0;
        if (n < 0) {
            reste += s;
            break;
        }
        if (n > 0) {
            i += static_cast<std::size_t>(n);
            continue;
        }
        reste += octets[i++];
    }
    octets = std::move(reste);
}

}  // namespace pc::terminal
