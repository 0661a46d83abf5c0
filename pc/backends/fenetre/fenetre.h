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
#include "pc/backends/fenetre/zones.h"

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

    // Comme Attend_entree ; rend aussi la main quand le réveil sonne.
    void Attend(std::int64_t delai_us, REVEIL* reveil);
    bool Ouverte() const { return fenetre != nullptr; }
    // Sans terminal : ouvre la fenêtre du texte ; faux si elle ne peut pas s'ouvrir.
    bool Ouvre_texte() {
        Ouvre_fenetre();
        return Ouverte();
    }
    // Sans terminal, la fenêtre est le seul écran et le seul clavier : elle s'ouvre au premier
    // besoin, à la taille du mode qu'elle montre alors, et si elle ne le peut pas, le
    // programme s'arrête en le disant.
    void Exige_fenetre() { exigee = true; }
    // Images envoyées à l'écran depuis le départ, et pixels de la fenêtre qu'elles ont
    // touchés ; la façon d'afficher (pour le banc de mesure).
    std::uint64_t Images_presentees() const { return images; }
    std::uint64_t Pixels_envoyes() const { return pixels_envoyes; }
    std::string Nom_rendu() const;
    // Un pixel de la fenêtre telle qu'envoyée (0x00RRGGBB), pour les essais ; 0 sans fenêtre.
    std::uint32_t Pixel_fenetre(int x, int y) const;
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
    COMMANDES_TENUES Commandes_tenues() override;

private:
    FENETRE(std::string titre, bool montre_texte);
    bool Initialise_video();
    void Ouvre_fenetre();
    [[noreturn]] void Abandonne_sans_fenetre();
    void Ferme_fenetre();
    static int Echelle_qui_tient(int largeur, int hauteur);
    // L'image du mode en cours : 640x480 en graphique, 640x400 (25 lignes de 16) en texte.
    int Hauteur_image() const;

    // Clavier et fenêtre (fenetre_evenements.cpp) ; vrai si un mot a été déposé.
    bool Traite(const SDL_Event& e);
    bool Traite_appui(const SDL_KeyboardEvent& k);
    bool Traite_texte(const char* utf8);

    // Présentation (fenetre_affichage.cpp), au plus une fois par image d'affichage, et
    // seulement des rangées qui ont changé ; vrai si quelque chose est parti.
    void Presente_si_due();
    bool Presente_graphique_maintenant();
    bool Presente_texte_maintenant(const ECRAN_TEXTE& e, std::int64_t t);
    void Prepare_image(int hauteur);
    // indices : l'image graphique à montrer, si ce n'est pas encore la dernière montrée.
    bool Envoie_tout(const std::uint8_t* indices = nullptr);
    bool Envoie(const std::vector<ZONE>& zones);
    CIBLE Cible(SDL_Surface* surface);
    ZONE Agrandit_montre(const ZONE& zone, const CIBLE& cible) const;
    void Fin_envoi(SDL_Surface* surface, const std::vector<SDL_Rect>& rectangles);
    void Apres_premiere_image();
    std::int64_t Prochaine_echeance(std::int64_t t) const;

    std::string titre;
    bool montre_texte;
    POLICE police_16;
    SON son;

    // SDL : la surface de la fenêtre, sans rendu OpenGL (il coûterait plus qu'il ne rend
    // pour des images qui changent par petits bouts).
    int video = 0;  // 0 pas essayé, 1 prêt, -1 impossible
    bool exigee = false;
    bool premiere_image_montree = false;  // la fréquence de l'écran et la taille mini viennent après
    SDL_Window* fenetre = nullptr;
    SDL_Surface* relais = nullptr;  // si la surface n'est pas en 32 bits RVB
    int largeur_surface = 0, hauteur_surface = 0;
    CADRAGE cadrage;

    // Ce qui est à montrer.
    bool graphique_ouvert = false;
    const std::uint8_t* pixels = nullptr;
    bool graphique_change = false, texte_change = false, a_redessiner = false;
    std::int64_t derniere_image_us = -1000000000, intervalle_image_us = 16667;
    std::vector<std::uint8_t> texte_montre;      // l'état du dernier texte présenté
    bool clignotement_utile = false;
    int hauteur_image = 0;  // de l'image montrée, 0 : rien encore
    // Ce que montre la fenêtre avant agrandissement : les indices de la dernière image
    // graphique (montre_indexe), ou le texte en ARGB ; ligne_texte, une ligne qui se dessine.
    bool montre_indexe = false;
    std::vector<std::uint8_t> graphique_montre;
    std::vector<std::uint32_t> image;
    std::vector<std::uint32_t> ligne_texte;
    std::uint64_t images = 0, pixels_envoyes = 0;

    // Clavier : code de balayage qui attend son caractère de SDL_TEXTINPUT.
    static constexpr int AUCUN = -1, TEXTE_A_IGNORER = -2;
    int balayage_en_attente = AUCUN;
    // Tenu en ce moment : les flèches (hors répétitions), la souris en pixels de l'image.
    bool gauche_tenue = false, droite_tenue = false;
    int souris_x = -1;
    void Tient(const SDL_Event& e);
};

}  // namespace pc::fenetre
