// Un programme entier sur le pilote simulé, les touches d'un script dans la notation des
// essais du navigateur (du texte, {F10}, {Enter}...) : la page affichée à l'épuisement du
// script, et l'image du mode graphique s'il est ouvert, pour les comparer à la page web.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "biorythme/biorythme.h"
#include "comptes/registre/commandes.h"
#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/graphique/palette.h"
#include "pc/texte/touches_bios.h"
#include "yams/deroulement.h"

namespace {

using namespace pc;

// Names are matched exactly, including case, as they stand between the braces of the script.
// Function keys and circumflex letters are not listed, because Joue_script builds them from their
// spelling.
const std::map<std::string, std::uint16_t> NOMS = {
    {"Enter", bios::ENTREE}, {"Escape", bios::ECHAP}, {"Tab", bios::TAB}, {"Backspace", bios::RETOUR_ARRIERE},
    {"ArrowUp", bios::HAUT}, {"ArrowDown", bios::BAS}, {"ArrowLeft", bios::GAUCHE}, {"ArrowRight", bios::DROITE},
    {"Home", bios::DEBUT}, {"End", bios::FIN}, {"PageUp", bios::PAGE_HAUT}, {"PageDown", bios::PAGE_BAS},
    {"Insert", bios::INSER}, {"Delete", bios::SUPPR},
};

// La lettre que compose une touche morte circonflexe.
std::string Circonflexe(char lettre) {
    // A letter outside this table comes back unchanged, so {^a} types â while {^x} types a plain
    // x.
    static const std::map<char, std::string> COMPOSEES = {{'a', "â"}, {'e', "ê"}, {'i', "î"}, {'o', "ô"}, {'u', "û"}};
    auto c = COMPOSEES.find(lettre);
    return c == COMPOSEES.end() ? std::string(1, lettre) : c->second;
}

// Feeds the whole script to the simulated keyboard, alternating runs of plain text with names in
// braces. An unknown name stops the reading and returns false, but the keys before it have already
// been sent.
bool Joue_script(simule::SIMULE& s, const std::string& script) {
    for (std::size_t i = 0; i < script.size();) {
        if (script[i] != '{') {
            std::size_t fin = script.find('{', i);
            // Text with no brace after it runs to the end of the script. In ab{Enter}, the run is
            // the two characters from 0 up to the brace at 2.
            if (fin == std::string::npos) fin = script.size();
            s.Tape(script.substr(i, fin - i));
            i = fin;
            continue;
        }
        // For {Enter} at position 0, the closing brace is at 6, the name is the 5 characters from
        // 1, and reading resumes at 7.
        const std::size_t fin = script.find('}', i);
        const std::string nom = script.substr(i + 1, fin - i - 1);
        // The table is tried first, then the ^ form, then F followed by a number, so {F10} becomes
        // Fonction(10).
        if (auto t = NOMS.find(nom); t != NOMS.end()) s.Touche(t->second);
        else if (nom.size() == 2 && nom[0] == '^') s.Tape(Circonflexe(nom[1]));
        else if (nom.size() >= 2 && nom[0] == 'F') s.Touche(bios::Fonction(std::stoi(nom.substr(1))));
        else return false;
        i = fin + 1;
    }
    return true;
}

// Comme la relecture de la page web : 25 lignes de texte, puis 25 d'attributs.
void Ecrit_page(const simule::SIMULE& s, const std::string& chemin) {
    // Text and attributes are gathered apart in one pass, since all the text must come before the
    // first attribute.
    std::string texte, attributs;
    char hex[3];
    for (int l = 1; l <= 25; ++l) {
        texte += s.Ligne(l) + "\n";
        for (int c = 1; c <= 80; ++c) {
            // Two hexadecimal digits per cell, 0x1E giving 1e, so an attribute line is 160
            // characters long. The third byte of hex holds the final zero.
            std::snprintf(hex, sizeof hex, "%02x", s.Attribut(c, l));
            attributs += hex;
        }
        attributs += "\n";
    }
    std::ofstream(chemin) << texte << attributs;
}

// Writes a binary PPM, three bytes per pixel after the header. The size is fixed in the header, so
// the image must hold 640 x 480 = 307200 indices.
void Ecrit_ppm(const simule::IMAGE& image, const std::string& chemin) {
    std::ofstream f(chemin, std::ios::binary);
    f << "P6\n640 480\n255\n";
    for (std::uint8_t indice : image.pixels) {
        // The mask keeps the index within the 16 colours. Red is in bits 16 to 23, green in 8 to
        // 15 and blue in 0 to 7; each cast keeps only the low byte.
        const std::uint32_t rvb = PALETTE_VGA[indice & 0x0F];
        f.put(static_cast<char>(rvb >> 16)).put(static_cast<char>(rvb >> 8)).put(static_cast<char>(rvb));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage : rejoue_simule comptes|biorythme|yams SCRIPT DOSSIER\n");
        return 64;
    }
    const std::string programme = argv[1], dossier = argv[3];
    const std::map<std::string, void (*)()> PROGRAMMES = {
        {"comptes", comptes::Comptes}, {"biorythme", biorythme::Lance_biorythme}, {"yams", yams::Joue_yams}};
    auto p = PROGRAMMES.find(programme);
    simule::SIMULE s;
    // The script is loaded before the program starts, so a bad program name or key name ends with
    // status 64 and no output file.
    if (p == PROGRAMMES.end() || !Joue_script(s, argv[2])) return 64;
    simule::Execute(s, p->second);
    Ecrit_page(s, dossier + "/page.txt");
    if (s.graphique_ouvert) Ecrit_ppm(s.Image_graphique(), dossier + "/image.ppm");
    return 0;
}
