// Onde carrée du haut-parleur : la phase continue d'une note à l'autre et le volume
// monte ou descend en une rampe courte, pour qu'une mélodie ne claque pas.
#pragma once
#include <cstdint>

namespace pc::fenetre {

// La sonnerie du BIOS : le diviseur de sa minuterie, un quart de seconde.
constexpr double FREQUENCE_BIP = 1193180.0 / 1331;
constexpr double DUREE_BIP_S = 0.25;

class ONDE_CARREE {
public:
    explicit ONDE_CARREE(int echantillons_par_seconde) : taux(echantillons_par_seconde) {}

    // 0 : silence. Prend effet à l'échantillon suivant.
    void Fixe_frequence(double hz) { frequence = hz; }
    double Frequence() const { return frequence; }

    // Remplit n échantillons signés de 16 bits.
    void Produit(std::int16_t* sortie, int n);

    static constexpr int AMPLITUDE = 6000;
    static constexpr double RAMPE_S = 0.002;

private:
    int taux;
    double frequence = 0;
    double phase = 0;   // en périodes, dans [0, 1)
    double volume = 0;  // 0..1, suit la présence d'une note
    double dernier_pas = 0;  // pas de phase de la dernière note, pour sa descente
};

}  // namespace pc::fenetre
