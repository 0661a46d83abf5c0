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
#include "pc/graphique/graphique.h"
#include "pc/programme/demarrage.h"

namespace pc::fenetre {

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

bool FENETRE::Initialise_video() {
    if (video != 0) return video > 0;
    video = -1;
    if (!Affichage_annonce()) return false;
    // Avec un terminal, les signaux restent à son pilote. Sans lui, SDL fait de SIGTERM et
    // SIGINT une fermeture de la fenêtre : le programme finit à sa façon (comptes sauve),
    // au lieu de mourir avec ce qu'il n'a pas encore écrit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, montre_texte ? "0" : "1");
    // Seul l'affichage annoncé est essayé : SDL en sonderait d'autres (Wayland sans lui
    // écrit son erreur en anglais au terminal, une console prendrait l'écran), et l'image
    // doit aller au terminal quand cet affichage ne répond pas.
    if (const char* pilotes = Pilotes_video_annonces()) SDL_SetHint(SDL_HINT_VIDEODRIVER, pilotes);
    // La surface de la fenêtre par le serveur d'affichage lui-même (mémoire partagée sous
    // X11) : SDL ne sonde pas OpenGL pour elle, et aucune bibliothèque GL n'est chargée.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (montre_texte) Relaie_signaux_de_fin();
    video = 1;
    return true;
}

// Le plus grand facteur entier qui tient dans l'écran de l'hôte, à un dixième près pour
// le cadre et les barres du bureau.
int FENETRE::Echelle_qui_tient(int largeur, int hauteur) {
    auto facteur = [&](const SDL_Rect& r) { return std::max(1, std::min(r.w * 9 / 10 / largeur, r.h * 9 / 10 / hauteur)); };
    SDL_Rect r;
    // La partie utile est dans l'écran : s'il ne tient pas l'image deux fois, elle non plus,
    // et le serveur n'a pas à être interrogé (SDL connaît déjà la taille de l'écran).
    if (SDL_GetDisplayBounds(0, &r) == 0 && facteur(r) == 1) return 1;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
    return facteur(r);
}

int FENETRE::Hauteur_image() const { return graphique_ouvert || !montre_texte ? HAUTEUR_GRAPHIQUE : Hauteur_texte(police_16); }

void FENETRE::Ouvre_fenetre() {
    if (fenetre || !Initialise_video()) return;
    const int hauteur = Hauteur_image();
    int k = Echelle_qui_tient(LARGEUR_GRAPHIQUE, hauteur);
    // Cachée jusqu'à sa première image : elle paraît à la taille du mode qu'elle montre.
    fenetre = SDL_CreateWindow(titre.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, LARGEUR_GRAPHIQUE * k, hauteur * k,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!fenetre) {
        if (exigee && !Affichage_perdu()) Abandonne_sans_fenetre();
        return;
    }
    if (montre_texte) Surveille_perte_affichage();
    cadrage = {k, 0, 0};
    hauteur_image = hauteur;
    SDL_StartTextInput();
    a_redessiner = true;
}

// Le même avis que quand rien ne s'ouvre au démarrage : la fenêtre n'y est plus essayée.
void FENETRE::Abandonne_sans_fenetre() {
    Dit_impossible_de_demarrer(titre.c_str(), std::string("la fenêtre ne s'ouvre pas (") + SDL_GetError() + ")");
    Rend();
    std::exit(1);
}

void FENETRE::Ferme_fenetre() {
    // Affichage perdu : rien à détruire chez lui, et y toucher rappellerait la perte.
    if (Affichage_perdu()) {
        relais = nullptr;
        fenetre = nullptr;
    }
    if (relais) SDL_FreeSurface(relais);
    if (fenetre) SDL_DestroyWindow(fenetre);
    relais = nullptr;
    fenetre = nullptr;
    texte_montre.clear();
    graphique_montre.clear();
    image.clear();
    hauteur_image = largeur_surface = hauteur_surface = 0;
    premiere_image_montree = false;
    balayage_en_attente = AUCUN;
}

// La fenêtre disparaît tout de suite, avant tout message. La vidéo de SDL n'est pas
// arrêtée : le système la rend avec le processus.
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
    graphique_ouvert = true;  // avant d'ouvrir : la fenêtre prend la taille du graphique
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
