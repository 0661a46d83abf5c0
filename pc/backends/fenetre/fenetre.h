// Le pilote fenêtre (SDL2) : l'écran texte en police bitmap page 437, le graphique
// 640x480 pixel pour pixel, agrandis d'un facteur entier ; le clavier ; le haut-parleur.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/backend.h"
#include "pc/backends/fenetre/police_psf.h"
#include "pc/backends/fenetre/rendu.h"
#include "pc/backends/fenetre/son.h"

namespace pc::fenetre {

class REVEIL;

class FENETRE : public BACKEND {
public:
    // montre_texte : pas de terminal, la fenêtre montre aussi le mode texte et s'ouvre
    // dès le départ. Rien si la police manque (erreur dit laquelle et son paquet).
    static std::unique_ptr<FENETRE> Cree(const std::string& titre, bool montre_texte, std::string& erreur);
    ~FENETRE() override;
    FENETRE(const FENETRE&) = delete;
    FENETRE& operator=(const FENETRE&) = delete;

    // L'environnement annonce-t-il un affichage (X11, Wayland, ou SDL_VIDEODRIVER) ?
    static bool Affichage_annonce();

    // Comme Attend_entree ; rend aussi la main quand le réveil sonne.
    void Attend(std::int64_t delai_us, REVEIL* reveil);
    bool Ouverte() const { return fenetre != nullptr; }
    // Sans terminal : ouvre la fenêtre du texte ; faux si elle ne peut pas s'ouvrir.
    bool Ouvre_texte() {
        Ouvre_fenetre();
        return Ouverte();
    }
    // Images envoyées à l'écran depuis le départ, et rendu SDL (pour le banc de mesure).
    std::uint64_t Images_presentees() const { return images; }
    std::string Nom_rendu() const;
    // Ferme la fenêtre et le son, sans terminer le processus.
    void Rend();

    // BACKEND
    void Presente_texte(const ECRAN_TEXTE& ecran) override;
    void Attend_entree(std::int64_t delai_us) override { Attend(delai_us, nullptr); }
    std::int64_t Temps_us() override;
    INSTANT Maintenant() override;
    void Sonnerie() override { son.Bip(Temps_us()); }
    void Sortie_standard(std::string_view cp437) override;
    [[noreturn]] void Termine(int statut) override;
    bool Graphique_possible() override { return Initialise_video(); }
    void Ouvre_graphique() override;
    void Presente_graphique(const std::uint8_t* pixels) override;
    void Ferme_graphique() override;
    void Haut_parleur(double frequence) override { son.Haut_parleur(frequence, Temps_us()); }

private:
    FENETRE(std::string titre, bool montre_texte);
    bool Initialise_video();
    void Ouvre_fenetre();
    void Ferme_fenetre();

    // Clavier et fenêtre (fenetre_evenements.cpp) ; vrai si un mot a été déposé.
    bool Traite(const SDL_Event& e);
    bool Traite_appui(const SDL_KeyboardEvent& k);
    bool Traite_texte(const char* utf8);

    // Présentation (fenetre_affichage.cpp), au plus une fois par image d'affichage.
    void Presente_si_due();
    void Presente_graphique_maintenant();
    void Presente_texte_maintenant(const ECRAN_TEXTE& e, std::int64_t t);
    void Montre(SDL_Texture*& texture, int largeur, int hauteur, const std::uint32_t* argb);
    std::int64_t Prochaine_echeance(std::int64_t t) const;
    const POLICE* Police_de(const ECRAN_TEXTE& e);

    std::string titre;
    bool montre_texte;
    POLICE police_16, police_8;
    bool police_8_chargee = false;
    SON son;

    // SDL
    int video = 0;  // 0 pas essayé, 1 prêt, -1 impossible
    SDL_Window* fenetre = nullptr;
    SDL_Renderer* rendu = nullptr;
    SDL_Texture* texture_graphique = nullptr;
    SDL_Texture* texture_texte = nullptr;
    int hauteur_texture_texte = 0;

    // Ce qui est à montrer.
    bool graphique_ouvert = false;
    const std::uint8_t* pixels = nullptr;
    bool graphique_change = false, texte_change = false, a_redessiner = false;
    std::int64_t derniere_image_us = -1000000000, intervalle_image_us = 16667;
    std::vector<std::uint8_t> texte_montre;  // l'état du dernier texte présenté
    std::vector<std::uint8_t> graphique_montre;  // les pixels de la dernière image graphique
    bool clignotement_utile = false;
    std::vector<std::uint32_t> argb;
    std::uint64_t images = 0;

    // Clavier : code de balayage qui attend son caractère de SDL_TEXTINPUT.
    static constexpr int AUCUN = -1, TEXTE_A_IGNORER = -2;
    int balayage_en_attente = AUCUN;
};

}  // namespace pc::fenetre
