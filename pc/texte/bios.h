// Services du BIOS : vidéo (10h), clavier (16h) et zone de données (0040:0017).
#pragma once
#include <cstdint>

namespace pc {

// Vidéo, interruption 10h.
void Bios_forme_curseur(std::uint8_t premiere, std::uint8_t derniere);           // 01h
void Bios_place_curseur(std::uint8_t page, std::uint8_t ligne, std::uint8_t colonne);  // 02h
void Bios_page_affichee(std::uint8_t page);                                      // 05h

// Clavier, interruption 16h. Un mot : code de balayage en haut, caractère en bas.
std::uint16_t Bios_lit_clavier();                   // 00h : attend et retire
bool Bios_touche_prete(std::uint16_t* mot = nullptr);  // 01h : regarde sans retirer

// Octet d'état des touches de majuscule (0040:0017).
std::uint8_t& Etat_clavier_bios();

// Côté matériel : ce que les pilotes déposent dans le tampon du clavier.
void Clavier_depose(std::uint16_t mot);
// Nombre de mots déposés depuis le départ : un pilote composé y voit si l'un des siens a parlé.
std::uint32_t Clavier_depots();
void Vide_tampon_clavier();
// Mots dans le tampon, sans rien attendre : un pilote qui tient des touches d'avance ne
// les dépose qu'une à une, quand le programme a pris la précédente.
bool Clavier_tampon_vide();

}  // namespace pc
