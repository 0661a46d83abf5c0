// Présentation : au plus une image par image d'affichage, et seulement si elle change.
#include "pc/backends/fenetre/fenetre.h"

#include <algorithm>
#include <cstdio>

namespace pc::fenetre {
namespace {

// Le VGA fait clignoter le curseur toutes les 16 images et le texte toutes les 32.
constexpr std::int64_t DEMI_PERIODE_CURSEUR_US = 266667;
constexpr std::int64_t DEMI_PERIODE_TEXTE_US = 2 * DEMI_PERIODE_CURSEUR_US;

// Ce qui, changé, change l'image : la page affichée, le curseur, le mode, les phases.
std::vector<std::uint8_t> Etat_texte(const ECRAN_TEXTE& e, CLIGNOTEMENT phase, bool& clignote) {
    std::size_t debut = e.page_affichee * TAILLE_PAGE;
    std::size_t taille = std::min<std::size_t>(e.lignes * OCTETS_LIGNE, e.memoire.size() - debut);
    std::vector<std::uint8_t> etat(e.memoire.begin() + debut, e.memoire.begin() + debut + taille);
    clignote = Curseur_visible(e);
    for (std::size_t i = 1; i < taille && !clignote; i += 2) clignote = e.memoire[debut + i] & 0x80;
    const POSITION_CURSEUR& c = e.curseur[e.page_affichee];
    etat.insert(etat.end(), {c.colonne, c.ligne, e.debut_curseur, e.fin_curseur, e.lignes,
                             static_cast<std::uint8_t>(e.police_8_points), static_cast<std::uint8_t>(phase.curseur_allume),
                             static_cast<std::uint8_t>(phase.texte_allume)});
    return etat;
}

}  // namespace

const POLICE* FENETRE::Police_de(const ECRAN_TEXTE& e) {
    if (!e.police_8_points) return &police_16;
    if (!police_8_chargee) {
        police_8_chargee = true;
        std::string erreur;
        if (std::optional<POLICE> p = Police_console(8, erreur)) police_8 = std::move(*p);
        else std::fprintf(stderr, "%s\n", erreur.c_str());
    }
    return police_8.hauteur ? &police_8 : &police_16;
}

std::string FENETRE::Nom_rendu() const {
    SDL_RendererInfo info{};
    if (!rendu || SDL_GetRendererInfo(rendu, &info) != 0 || !info.name) return "aucun";
    int l = 0, h = 0;
    SDL_GetWindowSize(fenetre, &l, &h);
    return std::string(info.name) + ", fenêtre de " + std::to_string(l) + "x" + std::to_string(h);
}

void FENETRE::Montre(SDL_Texture*& texture, int largeur, int hauteur, const std::uint32_t* image) {
    if (!texture) texture = SDL_CreateTexture(rendu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, largeur, hauteur);
    SDL_UpdateTexture(texture, nullptr, image, largeur * 4);
    SDL_RenderSetLogicalSize(rendu, largeur, hauteur);
    SDL_SetRenderDrawColor(rendu, 0, 0, 0, 255);
    SDL_RenderClear(rendu);
    SDL_RenderCopy(rendu, texture, nullptr, nullptr);
    SDL_RenderPresent(rendu);
    ++images;
}

void FENETRE::Presente_graphique_maintenant() {
    argb.resize(640 * 480);
    if (pixels) Convertit_indexe(pixels, argb.size(), argb.data());
    else std::fill(argb.begin(), argb.end(), PALETTE_VGA[0]);
    Montre(texture_graphique, 640, 480, argb.data());
}

void FENETRE::Presente_texte_maintenant(const ECRAN_TEXTE& e, std::int64_t t) {
    CLIGNOTEMENT phase{t / DEMI_PERIODE_CURSEUR_US % 2 == 0, t / DEMI_PERIODE_TEXTE_US % 2 == 0};
    std::vector<std::uint8_t> etat = Etat_texte(e, phase, clignotement_utile);
    if (etat == texte_montre && !a_redessiner) return;
    texte_montre = std::move(etat);
    const POLICE* p = Police_de(e);
    int hauteur = Hauteur_texte(e, *p);
    if (hauteur != hauteur_texture_texte && texture_texte) {
        SDL_DestroyTexture(texture_texte);
        texture_texte = nullptr;
    }
    hauteur_texture_texte = hauteur;
    argb.resize(static_cast<std::size_t>(LARGEUR_TEXTE) * hauteur);
    Dessine_texte(e, *p, phase, argb.data());
    Montre(texture_texte, LARGEUR_TEXTE, hauteur, argb.data());
}

void FENETRE::Presente_si_due() {
    if (!fenetre) return;
    std::int64_t t = Temps_us();
    if (t - derniere_image_us < intervalle_image_us) return;
    bool montre = graphique_ouvert || montre_texte;
    if (!montre) return;
    if (graphique_ouvert) {
        if (!graphique_change && !a_redessiner) return;
        // Un programme qui redessine la même chose (le mur du casse-briques, à chaque passe)
        // ne coûte pas une image de plus.
        graphique_change = false;
        if (!a_redessiner && pixels && graphique_montre.size() == 640 * 480 &&
            std::equal(graphique_montre.begin(), graphique_montre.end(), pixels))
            return;
        Presente_graphique_maintenant();
        if (pixels) graphique_montre.assign(pixels, pixels + 640 * 480);
        else graphique_montre.clear();
    } else {
        Presente_texte_maintenant(Ecran(), t);
        texte_change = false;
    }
    graphique_change = a_redessiner = false;
    derniere_image_us = t;
}

std::int64_t FENETRE::Prochaine_echeance(std::int64_t t) const {
    bool en_attente = a_redessiner || (graphique_ouvert ? graphique_change : montre_texte && texte_change);
    if (en_attente) return derniere_image_us + intervalle_image_us;
    if (graphique_ouvert || !montre_texte || !clignotement_utile) return INT64_MAX;
    return (t / DEMI_PERIODE_CURSEUR_US + 1) * DEMI_PERIODE_CURSEUR_US;
}

}  // namespace pc::fenetre
