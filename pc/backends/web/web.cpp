#include "pc/backends/web/web.h"

#include <algorithm>
#include <cstdlib>

#include "pc/backends/fenetre/onde_carree.h"
#include "pc/backends/fenetre/rendu.h"
#include "pc/backends/hote/horloge_hote.h"
#include "pc/backends/web/appels_page.h"
#include "pc/cp437.h"
#include "pc/graphique/graphique.h"
#include "pc/programme/fermeture.h"
#include "pc/texte/bios.h"
#include "pc/texte/ecran_texte.h"
#include "pc/texte/touches_bios.h"
#include "pc/texte/touches_pc.h"

namespace pc::web {
namespace {

// Une boucle qui ne fait que relever le clavier rend quand même la main à la page.
constexpr std::int64_t RELEVE_SANS_PAUSE_US = 50000;

// Genre de touche que la page joint au balayage (bits 8 et plus) ; modificateurs
// au-delà de l'octet d'état du BIOS.
constexpr int GENRE_GRIS = 1, GENRE_PAVE = 2;
constexpr int ALT_GAUCHE = 0x100, REPETITION = 0x200;

// La page dessine des octets R, G, B, A ; le rendu donne des mots 0xAARRGGBB.
std::uint32_t Rgba(std::uint32_t argb) {
    return (argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF);
}

// La page part : le programme finit comme quand on ferme sa fenêtre (comptes sauve).
bool fermeture_demandee = false;

// Un appui de la page vers le tampon du BIOS.
void Depose_touche(int balayage_genre, int etat, int caractere) {
    const auto balayage = static_cast<std::uint8_t>(balayage_genre & 0xFF);
    const int genre = balayage_genre >> 8;
    const bool inser_appuye = balayage == 0x52 && genre == GENRE_GRIS && !(etat & REPETITION);
    Etat_clavier_bios() = static_cast<std::uint8_t>((Etat_clavier_bios() & 0x80) | (etat & 0x7F));
    if (inser_appuye) Etat_clavier_bios() ^= 0x80;
    const bool maj = etat & 0x03;
    const bool chiffre = ((etat & 0x20) != 0) != maj;  // Verr Num, que Maj inverse
    const bool deplacement = genre == GENRE_GRIS || (genre == GENRE_PAVE && !chiffre);
    const int m = bios::Modificateur(etat & ALT_GAUCHE, etat & 0x04, maj);
    char32_t lettre = caractere >= 'A' && caractere <= 'Z' ? caractere - 'A' + 'a' : static_cast<char32_t>(caractere);
    // Sans position (clavier virtuel, méthode de saisie), le caractère seul.
    const auto t = balayage != 0 ? bios::Mot_de_touche(balayage, m, deplacement, lettre) : bios::MOT_DE_TOUCHE{0, true};
    if (t.mot != 0) return Clavier_depose(t.mot);
    if (!t.par_texte || caractere <= 0) return;
    const int octet = Unicode_vers_cp437(static_cast<char32_t>(caractere));
    if (octet <= 0) return;
    // Sans position connue (clavier virtuel), le balayage de la touche américaine du caractère.
    const auto c = static_cast<std::uint8_t>(octet);
    Clavier_depose(bios::Mot(balayage != 0 ? balayage : static_cast<std::uint8_t>(bios::Caractere(c) >> 8), c));
}

// Une à une, comme le pilote simulé : une touche tapée d'avance n'arrive qu'au moment où
// le programme a pris la précédente, et ce qu'il jette (le tampon vidé à l'entrée d'un
// champ) ne la perd pas. Vrai si le tampon a un mot.
bool Depose_touches() {
    int balayage = 0, etat = 0, caractere = 0;
    while (Clavier_tampon_vide() && pc_web_touche(&balayage, &etat, &caractere))
        Depose_touche(balayage, etat, caractere);
    return !Clavier_tampon_vide();
}

}  // namespace

// La police 8x16 du projet, la même que celle de la fenêtre.
WEB::WEB() : police(fenetre::Police_du_programme(16)) {}

std::int64_t WEB::Temps_us() { return hote::Temps_us(); }
INSTANT WEB::Maintenant() { return hote::Maintenant(); }

void WEB::Envoie(int hauteur) {
    constexpr int L = LARGEUR_GRAPHIQUE;
    const std::size_t n = static_cast<std::size_t>(L) * hauteur;
    int premiere = 0, derniere = hauteur - 1;
    if (envoyee.size() == n) {
        // Seules les rangées qui ont changé partent : la balle ne renvoie pas tout l'écran.
        auto rangee_egale = [&](int y) { return std::equal(&image[y * L], &image[y * L] + L, &envoyee[y * L]); };
        while (premiere < hauteur && rangee_egale(premiere)) ++premiere;
        if (premiere == hauteur) return;
        while (rangee_egale(derniere)) --derniere;
    }
    envoyee.assign(image.begin(), image.begin() + n);
    rgba.resize(n);
    std::transform(&image[premiere * L], &image[(derniere + 1) * L], &rgba[premiere * L], Rgba);
    pc_web_image(&rgba[premiere * L], L, hauteur, premiere, derniere - premiere + 1);
}

std::int64_t WEB::Prochain_clignotement(const ECRAN_TEXTE& e) const {
    bool clignote = Curseur_visible(e);
    const std::size_t debut = e.page_affichee * TAILLE_PAGE;
    const std::size_t fin = std::min(e.memoire.size(), debut + LIGNES_AFFICHEES * OCTETS_LIGNE);
    for (std::size_t i = debut + 1; i < fin && !clignote; i += 2) clignote = e.memoire[i] & 0x80;
    if (!clignote) return INT64_MAX;
    const std::int64_t t = hote::Temps_us();
    return fenetre::Prochaine_phase(t);
}

void WEB::Presente_texte(const ECRAN_TEXTE& e) {
    if (graphique) return;
    const std::int64_t t = hote::Temps_us();
    image.resize(static_cast<std::size_t>(fenetre::LARGEUR_TEXTE) * fenetre::Hauteur_texte(police));
    const fenetre::CLIGNOTEMENT phase = fenetre::Phases_a(t);
    std::fill(image.begin(), image.end(), fenetre::PALETTE_VGA[0]);
    fenetre::Dessine_texte(e, police, phase, image.data());
    Envoie(fenetre::Hauteur_texte(police));
    clignotement_us = Prochain_clignotement(e);
}

void WEB::Presente_graphique(const std::uint8_t* pixels) {
    const std::size_t n = static_cast<std::size_t>(LARGEUR_GRAPHIQUE) * HAUTEUR_GRAPHIQUE;
    if (image.size() == n && graphique_montre.size() == n && std::equal(pixels, pixels + n, graphique_montre.begin()))
        return;
    graphique_montre.assign(pixels, pixels + n);
    image.resize(n);
    fenetre::Convertit_indexe(pixels, image.size(), image.data());
    Envoie(HAUTEUR_GRAPHIQUE);
}

void WEB::Attend_entree(std::int64_t delai_us) {
    static std::int64_t derniere_pause = hote::Temps_us();
    if (Depose_touches()) return;
    const std::int64_t debut = hote::Temps_us();
    if (delai_us == 0) {
        if (debut - derniere_pause < RELEVE_SANS_PAUSE_US) return;
        pc_web_attend(0);
        derniere_pause = hote::Temps_us();
        Depose_touches();
        return;
    }
    const std::int64_t echeance = delai_us < 0 ? INT64_MAX : debut + delai_us;
    for (;;) {
        const std::int64_t maintenant = hote::Temps_us();
        if (maintenant >= echeance) break;
        const std::int64_t reveil = std::min(echeance, graphique ? INT64_MAX : clignotement_us);
        const int ms = reveil == INT64_MAX ? -1 : static_cast<int>(std::max<std::int64_t>(0, (reveil - maintenant + 999) / 1000));
        pc_web_attend(ms);
        derniere_pause = hote::Temps_us();
        if (fermeture_demandee) {
            fermeture_demandee = false;
            Demande_fermeture();  // termine, ou dépose les touches de sortie du programme
        }
        if (Depose_touches()) return;
        if (!graphique && derniere_pause >= clignotement_us) Presente_texte(Ecran());
    }
}

void WEB::Sonnerie() { pc_web_bip(fenetre::FREQUENCE_BIP, fenetre::DUREE_BIP_S); }
void WEB::Haut_parleur(double frequence) { pc_web_haut_parleur(frequence); }

void WEB::Sortie_standard(std::string_view cp437) { pc_web_sortie(Cp437_vers_utf8_texte(cp437).c_str()); }

void WEB::Termine(int statut) {
    pc_web_haut_parleur(0);
    pc_web_fin(statut);
    std::exit(statut);
}

void Demande_fermeture_page() { fermeture_demandee = true; }

void Installe(const char* /*nom*/) {
    // Les fichiers de sauvetage restent avec les autres, dans ce qu'IndexedDB garde.
    setenv("XDG_STATE_HOME", "/dos/.etat", 0);
    static WEB pilote;
    Installe_backend(&pilote);
}

}  // namespace pc::web
