#include "pc/temps/ports.h"

#include "pc/backend.h"
#include "pc/temps/cadence.h"

namespace pc {
namespace {

// Un accès au bus d'entrée-sortie prend environ une microseconde.
constexpr std::int64_t COUT_ACCES_US = 1;

// Compteur 2 de la minuterie, seul relié au haut-parleur.
struct COMPTEUR {
    std::uint8_t acces = 3;          // 1 octet bas, 2 octet haut, 3 bas puis haut
    bool attend_octet_haut = false;  // bascule du chargement en deux octets
    std::uint8_t octet_bas = 0;
    std::uint32_t diviseur = 65536;  // 0 chargé compte pour 65536
};

COMPTEUR compteur;
std::uint8_t porte = 0;         // ce qui a été écrit au port 0x61
double frequence_jouee = 0;     // dernière fréquence donnée au pilote

void Annonce_frequence() {
    // Les bits 0 (porte du compteur 2) et 1 (données) ensemble font sonner.
    double f = (porte & 3) == 3 ? double(HORLOGE_MINUTERIE_HZ) / compteur.diviseur : 0;
    if (f == frequence_jouee) return;
    frequence_jouee = f;
    Backend().Haut_parleur(f);
}

void Charge_diviseur(std::uint32_t valeur) {
    compteur.diviseur = valeur == 0 ? 65536 : valeur;
    Annonce_frequence();
}

void Commande(std::uint8_t mot) {
    if ((mot >> 6) != 2) return;            // les compteurs 0 et 1 ne mènent pas au haut-parleur
    std::uint8_t acces = (mot >> 4) & 3;
    if (acces == 0) return;                 // verrouillage de lecture : sans effet sur le son
    compteur.acces = acces;
    compteur.attend_octet_haut = false;
}

void Ecrit_compteur(std::uint8_t octet) {
    switch (compteur.acces) {
    case 1: Charge_diviseur(octet); return;
    case 2: Charge_diviseur(std::uint32_t{octet} << 8); return;
    default:
        if (!compteur.attend_octet_haut) {
            compteur.octet_bas = octet;
            compteur.attend_octet_haut = true;
            return;
        }
        compteur.attend_octet_haut = false;
        Charge_diviseur(compteur.octet_bas | std::uint32_t{octet} << 8);
    }
}

}  // namespace

void Ecrit_port(std::uint16_t port, std::uint8_t valeur) {
    Cadence_charge(COUT_ACCES_US);
    switch (port) {
    case PORT_COMMANDE_MINUTERIE: Commande(valeur); break;
    case PORT_COMPTEUR_2: Ecrit_compteur(valeur); break;
    case PORT_HAUT_PARLEUR:
        porte = valeur;
        Annonce_frequence();
        break;
    default: break;  // aucun autre périphérique n'est câblé
    }
}

std::uint8_t Lit_port(std::uint16_t port) {
    Cadence_charge(COUT_ACCES_US);
    if (port == PORT_HAUT_PARLEUR) return porte;
    return 0xFF;  // bus flottant
}

void Reinitialise_ports() {
    compteur = COMPTEUR{};
    porte = 0;
    frequence_jouee = 0;
}

}  // namespace pc
