// Polices bitmap de la fenêtre : celles du programme, ou des fichiers PSF1 et PSF2 (ceux de la
// console Linux, par exemple), rangées dans l'ordre de la page 437.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pc::fenetre {

// 256 glyphes de 8 points de large ; une ligne de glyphe = un octet, bit fort à gauche.
struct POLICE {
    int hauteur = 0;
    std::vector<std::uint8_t> lignes;        // 256 * hauteur
    std::array<bool, 256> present{};         // le fichier avait ce glyphe

    const std::uint8_t* Glyphe(std::uint8_t c) const { return lignes.data() + c * hauteur; }
};

// Lit un fichier PSF déjà décompressé. Avec une table Unicode, chaque glyphe va à
// l'octet 437 de son caractère ; sans table, les 256 premiers sont pris dans l'ordre.
// Rien si le contenu n'est pas une police PSF de 8 points de large.
std::optional<POLICE> Lit_psf(const std::vector<std::uint8_t>& contenu);

// Lit un fichier, compressé par gzip ou non.
std::optional<POLICE> Charge_police(const std::string& chemin);

// Complète les glyphes absents par ceux d'une autre police, coupés à la hauteur.
void Complete_police(POLICE& police, const POLICE& secours);

// La police du programme, 16 lignes ou 8, en police de la fenêtre.
POLICE Police_du_programme(int hauteur);

// La police de l'écran texte : 16 lignes, ou 8 pour 80x50. Celle du programme, ou celle du
// dossier $PC_POLICES quand il est donné (message clair si elle y manque).
std::optional<POLICE> Police_console(int hauteur, std::string& erreur);

}  // namespace pc::fenetre
