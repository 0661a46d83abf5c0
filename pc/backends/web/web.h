// Le pilote du navigateur : l'écran texte et le graphique 640x480 sur un <canvas>, le
// clavier de la page, le haut-parleur par WebAudio, les fichiers gardés dans IndexedDB.
// Il parle à la page par sa bibliothèque JavaScript (bibliotheque_web.js).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend.h"
#include "pc/backends/fenetre/police_psf.h"

namespace pc::web {

class WEB : public BACKEND {
public:
    WEB();

    void Presente_texte(const ECRAN_TEXTE& ecran) override;
    void Attend_entree(std::int64_t delai_us) override;
    std::int64_t Temps_us() override;
    INSTANT Maintenant() override;
    void Sonnerie() override;
    void Sortie_standard(std::string_view cp437) override;
    [[noreturn]] void Termine(int statut) override;
    bool Graphique_possible() override { return true; }
    void Ouvre_graphique() override { graphique = true; }
    void Presente_graphique(const std::uint8_t* pixels) override;
    void Ferme_graphique() override { graphique = false; }
    void Haut_parleur(double frequence) override;

private:
    // Envoie à la page les rangées de l'image qui ont changé depuis la dernière.
    void Envoie(int hauteur);
    // Échéance du prochain clignotement utile (INT64_MAX : aucun).
    std::int64_t Prochain_clignotement(const ECRAN_TEXTE& e) const;

    fenetre::POLICE police;
    std::vector<std::uint32_t> image, envoyee, rgba;  // dessinée, dernière envoyée, son envoi
    std::vector<std::uint8_t> graphique_montre;       // indices de la dernière image graphique
    bool graphique = false;
    std::int64_t clignotement_us = INT64_MAX;  // au-delà, le texte est à redessiner
};

// La page part : à son réveil, le programme reçoit la fermeture.
void Demande_fermeture_page();

// Met le pilote en service, les fichiers du programme montés et relus d'IndexedDB.
void Installe(const char* nom);

}  // namespace pc::web
