// Les cases de symboles de l'image traduites en octets : seules les cases changées partent.
#pragma once
#include <string>
#include <vector>

#include "pc/backends/terminal/image_chafa.h"

namespace pc::terminal {

class RENDU_IMAGE {
public:
    explicit RENDU_IMAGE(COULEURS couleurs) : couleurs(couleurs) {}

    // L'image occupe colonnes x lignes cases à partir de (ligne0, colonne0) du terminal ;
    // tout repartira au prochain dessin.
    void Place(int colonnes, int lignes, int ligne0, int colonne0);
    void Invalide() { tout_redessiner = true; }

    // Ajoute à sortie les cases de la bande qui diffèrent de ce que montre le terminal.
    void Dessine(const std::vector<CASE_IMAGE>& cases, BANDE bande, std::string& sortie);

private:
    void Couleurs(const CASE_IMAGE& k, std::string& sortie);
    void Va_a(int ligne, int colonne, std::string& sortie) const;

    COULEURS couleurs;
    int colonnes = 0, lignes = 0, ligne0 = 0, colonne0 = 0;
    bool tout_redessiner = true;
    std::vector<CASE_IMAGE> ombre;
    int ligne = -1, colonne = -1;                // position du curseur, -1 : inconnue
    std::int32_t avant = -1, fond = -1;          // couleurs en cours, -1 : inconnues
};

}  // namespace pc::terminal
