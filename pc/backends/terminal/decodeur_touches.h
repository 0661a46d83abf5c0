// Octets envoyés par un terminal -> mots du clavier BIOS (balayage << 8 | caractère).
// Sans appareil : le pilote lui passe ce qu'il lit et lui signale l'expiration du délai d'Échap.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pc::terminal {

// Ce qu'un Échap seul attend avant d'être pris pour la touche Échap.
constexpr int DELAI_ECHAP_MS = 25;

// Touches de navigation ; modificateur : 0 aucun, 1 Maj, 2 Ctrl, 3 Alt (comme bios::Fonction).
enum NAVIGATION { HAUT, BAS, DROITE, GAUCHE, DEBUT, FIN, PAGE_HAUT, PAGE_BAS, INSER, SUPPR };
std::uint16_t Mot_navigation(NAVIGATION touche, int modificateur);

class DECODEUR_TOUCHES {
public:
    // Séquence propre au terminal (lue dans terminfo) ; elle prime sur les formes génériques.
    void Ajoute_sequence(std::string_view sequence, std::uint16_t mot);

    // Octets reçus : les touches complètes s'ajoutent à mots.
    void Recoit(std::string_view octets, std::vector<std::uint16_t>& mots);

    // Rien n'est venu pendant le délai : un Échap seul est Échap, un début de
    // séquence resté sans fin est abandonné.
    void Delai_echu(std::vector<std::uint16_t>& mots);

    // Des octets attendent leur suite (le pilote doit alors compter le délai).
    bool En_attente() const { return !tampon.empty(); }

private:
    enum class ISSUE { MOT, RIEN, INCOMPLET };
    ISSUE Decode_un(bool delai_echu, std::vector<std::uint16_t>& lus);
    ISSUE Decode_echappement(bool delai_echu, std::uint16_t& mot);
    // Un caractère, translittéré en un ou plusieurs octets de la page 437 (Œ donne OE).
    ISSUE Decode_caractere(std::size_t debut, std::string& cp437, std::size_t& fin) const;
    void Decode_tampon(bool delai_echu, std::vector<std::uint16_t>& mots);
    void Livre(std::uint16_t mot, std::vector<std::uint16_t>& mots);

    std::string tampon;
    std::map<std::string, std::uint16_t, std::less<>> sequences;
    bool prefixe_fonction = false;  // Ctrl+F vient d'être tapé
};

// Seconde façon de taper F1..F10 : Ctrl+F puis 1..9, 0 (ou & é " ' ( - è _ ç à).
constexpr std::uint16_t CTRL_F = 0x2106;

}  // namespace pc::terminal
