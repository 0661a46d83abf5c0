// Présentation : au plus une image par image d'affichage, seulement si elle change, et
// seulement les rangées qui ont changé, agrandies dans la surface de la fenêtre. À côté de
// la surface, une seule image entière : la dernière montrée, pour trouver ce qui change.
#include <algorithm>

#include "pc/backends/fenetre/fenetre.h"
#include "pc/graphique/graphique.h"

namespace pc::fenetre {
namespace {

constexpr int LARGEUR_IMAGE = LARGEUR_GRAPHIQUE;  // 80 colonnes de 8 pixels aussi

// Ce qui, changé, change l'image : les 25 lignes montrées, le curseur, le mode, les phases.
std::vector<std::uint8_t> Etat_texte(const ECRAN_TEXTE& e, CLIGNOTEMENT phase, bool& clignote) {
    std::size_t debut = e.page_affichee * TAILLE_PAGE;
    std::size_t lignes = std::min<std::size_t>(e.lignes, LIGNES_AFFICHEES);
    // Clamped to what is left of memoire, so that a page near the end is not read past it. The
    // page must start inside memoire, as the subtraction is unsigned.
    std::size_t taille = std::min<std::size_t>(lignes * OCTETS_LIGNE, e.memoire.size() - debut);
    std::vector<std::uint8_t> etat(e.memoire.begin() + debut, e.memoire.begin() + debut + taille);
    clignote = Curseur_visible(e);
    // Attributes sit at odd offsets and their bit 7 asks for blinking. One such cell is enough, so
    // the scan stops there; a visible cursor makes it needless.
    for (std::size_t i = 1; i < taille && !clignote; i += 2) clignote = e.memoire[debut + i] & 0x80;
    const POSITION_CURSEUR& c = e.curseur[e.page_affichee];
    // Appended after the cells so that a cursor move or a phase change alone makes the state
    // differ from the last one shown.
    etat.insert(etat.end(), {c.colonne, c.ligne, e.debut_curseur, e.fin_curseur, e.lignes,
                             static_cast<std::uint8_t>(phase.curseur_allume), static_cast<std::uint8_t>(phase.texte_allume)});
    return etat;
}

// La surface de la fenêtre s'écrit telle quelle quand ses pixels sont des mots 0x00RRGGBB.
bool Rvb_32_bits(const SDL_Surface* s) {
    return s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000 && s->format->Gmask == 0xFF00 &&
           s->format->Bmask == 0xFF;
}

}  // namespace

std::string FENETRE::Nom_rendu() const {
    // Also keeps SDL_GetCurrentVideoDriver from being asked before video is started, when it
    // returns null.
    if (!fenetre) return "aucun";
    int l = 0, h = 0;
    SDL_GetWindowSize(fenetre, &l, &h);
    return std::string("surface de la fenêtre (") + SDL_GetCurrentVideoDriver() + "), fenêtre de " + std::to_string(l) +
           "x" + std::to_string(h) + ", échelle " + std::to_string(cadrage.echelle);
}

std::uint32_t FENETRE::Pixel_fenetre(int x, int y) const {
    SDL_Surface* s = fenetre ? SDL_GetWindowSurface(fenetre) : nullptr;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    // Reads where Cible made the drawing go: the window surface, or relais when the format
    // differs. The mask drops the unused top byte.
    const SDL_Surface* source = Rvb_32_bits(s) ? s : relais;
    if (!source) return 0;
    return static_cast<const std::uint32_t*>(source->pixels)[y * (source->pitch / 4) + x] & 0xFFFFFF;
}

// Un autre mode, une autre taille d'image : la fenêtre la suit, à la même échelle.
void FENETRE::Prepare_image(int hauteur) {
    // Past this test the height has changed: the saved pixels no longer match, so they are dropped
    // and a full send is forced.
    if (hauteur == hauteur_image) return;
    hauteur_image = hauteur;
    image.clear();
    graphique_montre.clear();
    a_redessiner = true;
    Uint32 etat = SDL_GetWindowFlags(fenetre);
    SDL_SetWindowMinimumSize(fenetre, LARGEUR_IMAGE, hauteur);
    // A maximised or full-screen window keeps its size; Envoie_tout computes the new framing
    // inside it.
    if (etat & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // La même échelle, si l'écran la tient encore pour cette hauteur.
    int k = std::min(cadrage.echelle, Echelle_qui_tient(LARGEUR_IMAGE, hauteur));
    SDL_SetWindowSize(fenetre, LARGEUR_IMAGE * k, hauteur * k);
    // A window already visible stays where the user put it.
    if (etat & SDL_WINDOW_HIDDEN) SDL_SetWindowPosition(fenetre, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Each call must be followed by Fin_envoi, which releases the lock taken here or copies relais to
// the window surface.
CIBLE FENETRE::Cible(SDL_Surface* s) {
    if (Rvb_32_bits(s)) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    }
    // A new relais holds none of the earlier picture. That is fine because a size change goes
    // through Envoie_tout, which repaints the whole surface.
    if (!relais || relais->w != s->w || relais->h != s->h) {
        if (relais) SDL_FreeSurface(relais);
        relais = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGB888);
    }
    return {static_cast<std::uint32_t*>(relais->pixels), relais->w, relais->h, relais->pitch / 4};
}

void FENETRE::Fin_envoi(SDL_Surface* s, const std::vector<SDL_Rect>& rectangles) {
    if (Rvb_32_bits(s)) {
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    } else {
        for (SDL_Rect r : rectangles) SDL_BlitSurface(relais, &r, s, &r);
    }
    SDL_UpdateWindowSurfaceRects(fenetre, rectangles.data(), static_cast<int>(rectangles.size()));
    if (!premiere_image_montree) Apres_premiere_image();
    for (const SDL_Rect& r : rectangles) pixels_envoyes += static_cast<std::uint64_t>(r.w) * r.h;
    ++images;
}

// Ce qui ne règle que la suite : la fréquence de l'écran (l'image suivante) et la taille
// mini (quand on la rétrécira). Les demander au serveur, l'attendre pour la taille (SDL
// vérifie qu'elle a pris) coûtent des allers-retours qui n'ont pas à retarder la première.
void FENETRE::Apres_premiere_image() {
    premiere_image_montree = true;
    SDL_SetWindowMinimumSize(fenetre, LARGEUR_IMAGE, hauteur_image);
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(fenetre, &mode) == 0 && mode.refresh_rate > 0)
        intervalle_image_us = 1000000 / mode.refresh_rate;
}

bool FENETRE::Envoie_tout(const std::uint8_t* indices) {
    if (SDL_GetWindowFlags(fenetre) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(fenetre);
    SDL_Surface* s = SDL_GetWindowSurface(fenetre);
    if (montre_indexe && !indices) indices = graphique_montre.empty() ? nullptr : graphique_montre.data();
    if (!s || (montre_indexe ? !indices : image.empty())) return false;
    largeur_surface = s->w;
    hauteur_surface = s->h;
    cadrage = Cadre(s->w, s->h, LARGEUR_IMAGE, hauteur_image);
    CIBLE c = Cible(s);
    // Le noir seulement autour de l'image : la surface neuve n'est écrite qu'une fois.
    const ZONE tout{0, 0, LARGEUR_IMAGE, hauteur_image};
    const ZONE r = montre_indexe ? Agrandit(indices, LARGEUR_IMAGE, tout, cadrage, c) : Agrandit_montre(tout, c);
    Remplit_autour(c, r, PALETTE_VGA[0]);
    Fin_envoi(s, {SDL_Rect{0, 0, s->w, s->h}});
    return true;
}

bool FENETRE::Envoie(const std::vector<ZONE>& zones) {
    if (zones.empty()) return false;
    SDL_Surface* s = SDL_GetWindowSurface(fenetre);
    if (!s) return false;
    // Fenêtre agrandie entre-temps : tout se replace.
    if (s->w != largeur_surface || s->h != hauteur_surface) return Envoie_tout();
    CIBLE c = Cible(s);
    std::vector<SDL_Rect> rectangles;
    for (const ZONE& z : zones) {
        ZONE r = Agrandit_montre(z, c);
        if (r.largeur > 0) rectangles.push_back({r.x, r.y, r.largeur, r.hauteur});
    }
    Fin_envoi(s, rectangles);
    return true;
}

// La dernière image montrée, qui sert aussi à trouver ce qui change : les indices du
// graphique, ou le texte dessiné en 32 bits.
ZONE FENETRE::Agrandit_montre(const ZONE& z, const CIBLE& c) const {
    if (montre_indexe) return Agrandit(graphique_montre.data(), LARGEUR_IMAGE, z, cadrage, c);
    return Agrandit(image.data(), LARGEUR_IMAGE, z, cadrage, c);
}

bool FENETRE::Presente_graphique_maintenant() {
    Prepare_image(HAUTEUR_GRAPHIQUE);
    // Rien encore à montrer : du noir, lu dans des pages jamais écrites (la page nulle du
    // système, pas 300 ko de zéros à soi).
    static std::uint8_t noir[LARGEUR_IMAGE * HAUTEUR_GRAPHIQUE];
    const std::uint8_t* source = pixels ? pixels : noir;
    // Les rangées que la bibliothèque a touchées, quand c'est son image qu'on montre.
    std::vector<bool> a_voir = Prend_rangees_touchees();
    if (source != Pixels_graphiques()) a_voir.clear();
    const std::size_t n = LARGEUR_IMAGE * HAUTEUR_GRAPHIQUE;
    if (a_redessiner || !montre_indexe || graphique_montre.size() != n) {
        // Le texte n'est plus montré : ses images rendent leur mémoire.
        std::vector<std::uint32_t>().swap(image);
        montre_indexe = true;
        // L'image part de la source ; la copie qui sert à trouver ce qui change se fait
        // après, sans retarder ce qu'on voit.
        const bool envoye = Envoie_tout(source);
        graphique_montre.assign(source, source + n);
        return envoye;
    }
    // Un programme qui redessine la même chose (le mur du casse-briques, à chaque passe)
    // ne coûte ni conversion ni envoi.
    std::vector<ZONE> zones = Zones_changees(graphique_montre.data(), source, LARGEUR_IMAGE, HAUTEUR_GRAPHIQUE, 1, a_voir);
    for (const ZONE& z : zones) {
        for (int y = z.y; y < z.y + z.hauteur; ++y) {
            std::size_t i = static_cast<std::size_t>(y) * LARGEUR_IMAGE + z.x;
            std::copy_n(source + i, z.largeur, graphique_montre.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return Envoie(zones);
}

bool FENETRE::Presente_texte_maintenant(const ECRAN_TEXTE& e, std::int64_t t) {
    CLIGNOTEMENT phase = Phases_a(t);
    std::vector<std::uint8_t> etat = Etat_texte(e, phase, clignotement_utile);
    if (etat == texte_montre && !a_redessiner) return false;
    texte_montre = std::move(etat);
    const int hauteur = Hauteur_texte(police_16);
    Prepare_image(hauteur);
    const std::size_t n = static_cast<std::size_t>(LARGEUR_TEXTE) * hauteur;
    if (a_redessiner || montre_indexe || image.size() != n) {
        image.assign(n, PALETTE_VGA[0]);
        Dessine_texte(e, police_16, phase, image.data());
        std::vector<std::uint8_t>().swap(graphique_montre);
        montre_indexe = false;
        return Envoie_tout();
    }
    // Ligne après ligne dans un tampon d'une ligne, comparée à l'image montrée : seules les
    // lignes changées y sont recopiées et partent.
    const std::size_t pixels_ligne = static_cast<std::size_t>(LARGEUR_TEXTE) * police_16.hauteur;
    ligne_texte.resize(pixels_ligne);
    std::vector<ZONE> zones;
    for (int l = 0; l < std::min<int>(e.lignes, LIGNES_AFFICHEES); ++l) {
        if (!Dessine_ligne_texte(e, police_16, phase, l, ligne_texte.data())) break;
        std::uint32_t* montree = image.data() + static_cast<std::size_t>(l) * pixels_ligne;
        for (ZONE z : Zones_changees(reinterpret_cast<const std::uint8_t*>(montree),
                                     reinterpret_cast<const std::uint8_t*>(ligne_texte.data()), LARGEUR_TEXTE,
                                     police_16.hauteur, 4, {})) {
            z.y += l * police_16.hauteur;
            zones.push_back(z);
        }
        std::copy(ligne_texte.begin(), ligne_texte.end(), montree);
    }
    return Envoie(zones);
}

void FENETRE::Presente_si_due() {
    if (!fenetre) return;
    std::int64_t t = Temps_us();
    // Too early: the change flags stay set, and Prochaine_echeance tells Attend when to come back.
    if (t - derniere_image_us < intervalle_image_us) return;
    if (!graphique_ouvert && !montre_texte) return;
    bool envoye;
    if (graphique_ouvert) {
        if (!graphique_change && !a_redessiner) return;
        envoye = Presente_graphique_maintenant();
    } else {
        // Called even without texte_change, since blinking can alter the picture by itself; the
        // state comparison decides.
        envoye = Presente_texte_maintenant(Ecran(), t);
    }
    graphique_change = texte_change = a_redessiner = false;
    // An unchanged picture does not use up the interval, so the next real change can go out at
    // once.
    if (envoye) derniere_image_us = t;
}

std::int64_t FENETRE::Prochaine_echeance(std::int64_t t) const {
    bool en_attente = a_redessiner || (graphique_ouvert ? graphique_change : montre_texte && texte_change);
    if (en_attente) return derniere_image_us + intervalle_image_us;
    if (graphique_ouvert || !montre_texte || !clignotement_utile) return INT64_MAX;
    return Prochaine_phase(t);
}

}  // namespace pc::fenetre
