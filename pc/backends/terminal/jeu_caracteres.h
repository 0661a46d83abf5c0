// Ce que le terminal reçoit pour chaque octet de la page 437 : de l'UTF-8 dans une langue en
// UTF-8, sinon le jeu de caractères que la langue nomme (nl_langinfo(CODESET) : Latin-1,
// ASCII...), et le plus proche là où il manque (filets en + - | =, blocs en #).
#pragma once
#include <cstdint>
#include <string>

namespace pc::terminal {

// Le jeu de caractères de la langue de l'usager (LC_ALL, LC_CTYPE, LANG), sans toucher à
// celle du programme.
std::string Jeu_de_la_langue();

// Les glyphes dans ce jeu ; l'UTF-8 tant que rien n'est choisi.
void Choisit_jeu(const std::string& jeu);
bool Jeu_utf8();

// Les octets qui montrent le caractère 437 (jamais vide, sauf pour le nul).
const std::string& Glyphe_terminal(std::uint8_t caractere);

}  // namespace pc::terminal
