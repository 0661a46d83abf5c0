// Petites fonctions sur les textes : chiffres, centrage, découpe, blancs et casse.
#include <array>

#include "ecran/ecran.h"

namespace ecran {
namespace {

TEXTE Coupe(TEXTE texte) {
    if (texte.size() > LONGUEUR_MAX) texte.resize(LONGUEUR_MAX);
    return texte;
}

// Table de la casse : les lettres dont la capitale accentuée existe en page 437 la gardent,
// les autres perdent leur accent.
constexpr std::array<std::uint8_t, 256> Table_majuscules() {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c);
    for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
    table[0x81] = 0x9A;  // ü Ü
    table[0x82] = 0x90;  // é É
    table[0x83] = 'A';   // â
    table[0x84] = 0x8E;  // ä Ä
    table[0x85] = 'A';   // à
    table[0x87] = 'C';   // ç
    table[0x88] = 'E';   // ê
    table[0x89] = 'E';   // ë
    table[0x8A] = 'E';   // è
    table[0x8B] = 'I';   // ï
    table[0x8C] = 'I';   // î
    table[0x93] = 'O';   // ô
    table[0x94] = 0x99;  // ö Ö
    table[0x96] = 'U';   // û
    table[0x97] = 'U';   // ù
    return table;
}

constexpr std::array<std::uint8_t, 256> Table_minuscules() {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c);
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'A' + 'a');
    table[0x9A] = 0x81;  // Ü ü
    table[0x90] = 0x82;  // É é
    table[0x8E] = 0x84;  // Ä ä
    table[0x99] = 0x94;  // Ö ö
    return table;
}

constexpr auto MAJUSCULES = Table_majuscules();
constexpr auto MINUSCULES = Table_minuscules();

TEXTE Traduit(TEXTE texte, const std::array<std::uint8_t, 256>& table) {
    for (char& c : texte) c = static_cast<char>(table[static_cast<std::uint8_t>(c)]);
    return Coupe(std::move(texte));
}

}  // namespace

TEXTE Chiffres(std::uint16_t valeur, std::uint8_t n) {
    TEXTE texte(n, '0');
    for (int i = n - 1; i >= 0; --i) {
        texte[i] = static_cast<char>('0' + valeur % 10);
        valeur /= 10;
    }
    return texte;
}

TEXTE Centre(TEXTE texte, std::uint8_t largeur, char remplissage) {
    texte = Coupe(std::move(texte));
    if (texte.size() > largeur) return texte.substr(0, largeur);
    std::size_t d = (largeur - texte.size()) / 2;
    // Place impaire : le caractère de plus va à droite.
    TEXTE centre = TEXTE(d, remplissage) + texte + TEXTE(d + 1, remplissage);
    return centre.substr(0, largeur);
}

TEXTE Repete(char caractere, std::uint8_t n) { return TEXTE(n, caractere); }

TEXTE Gauche(TEXTE texte, std::uint8_t n) { return Coupe(texte.substr(0, n)); }

TEXTE Droite(TEXTE texte, std::uint8_t n) {
    texte = Coupe(std::move(texte));
    return texte.size() <= n ? texte : texte.substr(texte.size() - n);
}

TEXTE Sans_blancs_gauche(TEXTE texte) {
    std::size_t premier = texte.find_first_not_of(' ');
    if (premier == TEXTE::npos) return Coupe(std::move(texte));
    return Coupe(texte.substr(premier));
}

TEXTE Sans_blancs_droite(TEXTE texte) {
    std::size_t dernier = texte.find_last_not_of(' ');
    if (dernier != TEXTE::npos) texte.resize(dernier + 1);
    return Coupe(std::move(texte));
}

TEXTE Majuscules(TEXTE texte) { return Traduit(std::move(texte), MAJUSCULES); }

TEXTE Minuscules(TEXTE texte) { return Traduit(std::move(texte), MINUSCULES); }

}  // namespace ecran
