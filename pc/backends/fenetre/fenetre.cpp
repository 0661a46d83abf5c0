#include "pc/backends/fenetre/fenetre.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/backends/fenetre/affichage_annonce.h"
#include "pc/backends/fenetre/fins_sans_terminal.h"
#include "pc/backends/fenetre/reveil.h"
#include "pc/backends/hote/horloge_hote.h"
#include "pc/cp437.h"

namespace pc::fenetre {
namespace {

bool Variable(const char* nom) {
    const char* v = std::getenv(nom);
    return v && *v;
}

// Le plus grand facteur entier qui tient dans l'écran de l'hôte.
int Echelle_initiale() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
    int e = std::min(r.w * 9 / 10 / 640, r.h * 9 / 10 / 480);
    return std::max(1, e);
}

// Un OpenGL rendu par le processeur (llvmpipe sous Xvfb, machine sans carte graphique)
// coûte plusieurs fois le rendu logiciel de SDL pour la même image. On le sonde une fois,
// sur une fenêtre cachée, avant d'ouvrir la vraie : celle-ci n'est jamais recréée.
bool Opengl_logiciel() {
    SDL_Window* sonde = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!sonde) return false;
    bool logiciel = false;
    if (SDL_GLContext contexte = SDL_GL_CreateContext(sonde)) {
        using GL_GET_STRING = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GL_RENDERER = 0x1F01;
        auto gl_get_string = reinterpret_cast<GL_GET_STRING>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* nom = gl_get_string ? gl_get_string(GL_RENDERER) : nullptr;
        std::string n = nom ? reinterpret_cast<const char*>(nom) : "";
        logiciel = n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
                   n.find("Software") != std::string::npos;
        SDL_GL_DeleteContext(contexte);
    }
    SDL_DestroyWindow(sonde);
    return logiciel;
}

}  // namespace

std::unique_ptr<FENETRE> FENETRE::Cree(const std::string& titre, bool montre_texte, std::string& erreur) {
    std::unique_ptr<FENETRE> f(new FENETRE(titre, montre_texte));
    if (montre_texte) {
        std::optional<POLICE> p = Police_console(16, erreur);
        if (!p) return nullptr;
        f->police_16 = std::move(*p);
    }
    return f;
}

FENETRE::FENETRE(std::string t, bool texte) : titre(std::move(t)), montre_texte(texte) {}

FENETRE::~FENETRE() { Rend(); }

bool FENETRE::Affichage_annonce() { return fenetre::Affichage_annonce(); }

bool FENETRE::Initialise_video() {
    if (video != 0) return video > 0;
    video = -1;
    if (!Affichage_annonce()) return false;
    // Avec un terminal, les signaux restent à son pilote. Sans lui, SDL fait de SIGTERM et
    // SIGINT une fermeture de la fenêtre : le programme finit à sa façon (comptes sauve),
    // au lieu de mourir avec ce qu'il n'a pas encore écrit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, montre_texte ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (montre_texte) Relaie_signaux_de_fin();
    if (!Variable("SDL_RENDER_DRIVER") && Opengl_logiciel()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    video = 1;
    return true;
}

void FENETRE::Ouvre_fenetre() {
    if (fenetre || !Initialise_video()) return;
    int k = Echelle_initiale();
    fenetre = SDL_CreateWindow(titre.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * k, 480 * k,
                               SDL_WINDOW_RESIZABLE);
    if (!fenetre) return;
    if (montre_texte) Surveille_perte_affichage();
    // Sans synchronisation verticale : c'est le pilote qui cadence, et jamais en bloquant.
    rendu = SDL_CreateRenderer(fenetre, -1, 0);
    if (!rendu) rendu = SDL_CreateRenderer(fenetre, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetIntegerScale(rendu, SDL_TRUE);
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(fenetre, &mode) == 0 && mode.refresh_rate > 0)
        intervalle_image_us = 1000000 / mode.refresh_rate;
    SDL_StartTextInput();
    a_redessiner = true;
}

void FENETRE::Ferme_fenetre() {
    // Affichage perdu : rien à détruire chez lui, et y toucher rappellerait la perte.
    if (Affichage_perdu()) {
        texture_graphique = texture_texte = nullptr;
        rendu = nullptr;
        fenetre = nullptr;
    }
    if (texture_graphique) SDL_DestroyTexture(texture_graphique);
    if (texture_texte) SDL_DestroyTexture(texture_texte);
    if (rendu) SDL_DestroyRenderer(rendu);
    if (fenetre) SDL_DestroyWindow(fenetre);
    texture_graphique = texture_texte = nullptr;
    rendu = nullptr;
    fenetre = nullptr;
    texte_montre.clear();
    balayage_en_attente = AUCUN;
}

// La fenêtre disparaît tout de suite, avant tout message. La vidéo de SDL n'est pas
// arrêtée : décharger le pilote OpenGL en fin de processus, ses fils encore là, peut
// faire planter la sortie ; le système la rend avec le processus.
void FENETRE::Rend() {
    son.Ferme();
    Ferme_fenetre();
}

void FENETRE::Attend(std::int64_t delai_us, REVEIL* reveil) {
    if (montre_texte) Ouvre_fenetre();
    const std::int64_t fin = delai_us < 0 ? INT64_MAX : Temps_us() + delai_us;
    bool fini = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) fini |= Traite(e) || (reveil && e.type == REVEIL::Type_evenement());
    for (;;) {
        Presente_si_due();
        std::int64_t t = Temps_us();
        son.Repos(t);
        if (fini || t >= fin || !fenetre) return;
        std::int64_t echeance = std::min({fin, Prochaine_echeance(t), son.Echeance_repos()});
        int ms = static_cast<int>(std::clamp<std::int64_t>((echeance - t + 999) / 1000, 1, 1000000));
        if (reveil) reveil->Arme();
        if (!SDL_WaitEventTimeout(&e, ms)) continue;
        do fini |= Traite(e) || (reveil && e.type == REVEIL::Type_evenement());
        while (SDL_PollEvent(&e));
    }
}

std::int64_t FENETRE::Temps_us() { return hote::Temps_us(); }

INSTANT FENETRE::Maintenant() { return hote::Maintenant(); }

// Sans terminal, la sortie standard va à un journal ou à un tube : en UTF-8, comme au terminal.
void FENETRE::Sortie_standard(std::string_view cp437) {
    const std::string utf8 = Cp437_vers_utf8_texte(cp437);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void FENETRE::Termine(int statut) {
    Rend();
    std::fflush(stdout);
    std::exit(statut);
}

void FENETRE::Ouvre_graphique() {
    Ouvre_fenetre();
    graphique_ouvert = fenetre != nullptr;
    a_redessiner = true;
}

void FENETRE::Presente_graphique(const std::uint8_t* p) {
    pixels = p;
    graphique_change = true;
    Presente_si_due();
}

void FENETRE::Ferme_graphique() {
    graphique_ouvert = false;
    pixels = nullptr;
    if (!montre_texte) Ferme_fenetre();
    a_redessiner = true;
}

void FENETRE::Presente_texte(const ECRAN_TEXTE&) {
    if (!montre_texte) return;
    Ouvre_fenetre();
    texte_change = true;
    Presente_si_due();
}

}  // namespace pc::fenetre
