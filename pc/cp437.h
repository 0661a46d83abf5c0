// Page de code 437 : correspondance avec Unicode et UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Glyphe Unicode affiché pour l'octet (0x01..0x1F et 0x7F comme sur l'écran du PC).
char32_t Cp437_vers_unicode(std::uint8_t octet);

// Octet 437 d'un caractère Unicode, -1 s'il n'en a pas (variantes admises en entrée).
int Unicode_vers_cp437(char32_t c);

std::string Cp437_vers_utf8(std::string_view cp437);

// Pour un flux de texte (sortie standard) : la mise en page (BEL à CR) reste ce qu'elle est,
// tout autre octet devient son glyphe ; un Échap brut ne part jamais vers un terminal.
std::string Cp437_vers_utf8_texte(std::string_view cp437);

// Les caractères sans équivalent en page 437 sont abandonnés.
std::string Utf8_vers_cp437(std::string_view utf8);

// Le texte le plus proche que la page 437 tient, pour ce qu'on tape ou qu'on importe :
// È donne E, Œ donne OE, € donne EUR, une espace insécable une espace ; vide si rien
// n'approche (idéogrammes, symboles).
std::string Translittere_vers_cp437(char32_t c);
std::string Utf8_vers_cp437_translittere(std::string_view utf8);

// Écrit un texte source UTF-8 en page 437 : Cp437("é") == "\x82".
inline std::string Cp437(std::string_view utf8) { return Utf8_vers_cp437(utf8); }

// Décode un caractère UTF-8 à partir de pos (avance pos) ; U+FFFD si mal formé (formes trop
// longues, demi-codets et valeurs au-delà de U+10FFFF compris).
char32_t Decode_utf8(std::string_view s, std::size_t& pos);
void Ajoute_utf8(std::string& sortie, char32_t c);

}  // namespace pc
