// La page affichée traduite en octets pour le terminal : seules les cases changées partent,
// par le plus court chemin que terminfo offre (défilement, effacement, mouvements courts).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "pc/backends/terminal/rendu_etat.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/texte/ecran_texte.h"

namespace pc::terminal {

// Couleur du PC (0..15) -> indice ANSI : les bits 0 et 2 s'échangent.
constexpr int Couleur_ansi(int pc) { return (pc & 0x0A) | (pc & 1) << 2 | (pc & 4) >> 2; }

class RENDU {
public:
    // couleurs_directes : RGB exact de la palette VGA (COLORTERM=truecolor ou 24bit).
    RENDU(const CAPACITES& capacites, bool couleurs_directes);

    // Le terminal ne montre plus ce qu'on croit (démarrage, taille, reprise) : tout repartira.
    void Invalide() { tout_redessiner = true; }

    // Ajoute à sortie de quoi amener le terminal à la page affichée de e et à son curseur.
    void Dessine(const ECRAN_TEXTE& e, std::string& sortie);

private:
    using PAGE = std::array<std::uint32_t, CASES>;

    bool Beaucoup_change(const PAGE& cible) const;
    void Efface_tout(ETAT_TERMINAL& etat, const PAGE& cible, std::string& sortie) const;
    void Defile_si_utile(ETAT_TERMINAL& etat, const PAGE& cible, const ECRAN_TEXTE& e, std::string& sortie) const;
    std::size_t Cout_curseur(const ETAT_TERMINAL& etat, const ECRAN_TEXTE& e) const;
    std::size_t Cout(ETAT_TERMINAL etat, const PAGE& cible, const ECRAN_TEXTE& e) const;
    void Lignes(ETAT_TERMINAL& etat, const PAGE& cible, std::string& sortie) const;
    void Ligne(ETAT_TERMINAL& etat, const PAGE& cible, int ligne, bool efface_fin, std::string& sortie) const;
    int Efface_cases(ETAT_TERMINAL& etat, const PAGE& cible, int ligne, int colonne, std::string& sortie) const;
    void Ecrit_case(ETAT_TERMINAL& etat, std::uint32_t valeur, int ligne, int colonne, std::string& sortie) const;
    void Attribut(ETAT_TERMINAL& etat, std::uint32_t valeur, std::string& sortie) const;
    void Attribut_terminfo(ETAT_TERMINAL& etat, int voulu, std::string& sortie) const;
    void Couleur(bool fond, int couleur, bool inconnu, std::string& sgr) const;
    bool Curseur_montre(const ECRAN_TEXTE& e) const;
    void Curseur(const ECRAN_TEXTE& e, std::string& sortie);

    const CAPACITES& capacites;
    bool directes;
    bool tout_redessiner = true;
    ETAT_TERMINAL etat;
    int curseur_visible = -1;  // -1 : inconnu
    const std::string* forme = nullptr;
};

}  // namespace pc::terminal
