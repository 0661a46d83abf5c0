// Événements de la fenêtre : touches vers le tampon du BIOS, fermeture, exposition.
#include "pc/backends/fenetre/clavier_sdl.h"
#include "pc/backends/fenetre/fenetre.h"
#include "pc/texte/bios.h"
#include "pc/cp437.h"
#include "pc/programme/fermeture.h"
#include "pc/texte/touches_bios.h"

namespace pc::fenetre {

bool FENETRE::Traite(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            Etat_clavier_bios() = Etat_majuscules(SDL_GetModState(), Etat_clavier_bios());
            return Traite_appui(e.key);
        case SDL_KEYUP:
            Etat_clavier_bios() = Etat_majuscules(SDL_GetModState(), Etat_clavier_bios());
            return false;
        case SDL_TEXTINPUT:
            return Traite_texte(e.text.text);
        case SDL_QUIT:
            Demande_fermeture();  // termine, ou dépose les touches de sortie du programme
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) balayage_en_attente = AUCUN;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                a_redessiner = true;
            return false;
        default:
            return false;
    }
}

bool FENETRE::Traite_appui(const SDL_KeyboardEvent& k) {
    if (k.keysym.scancode == SDL_SCANCODE_INSERT && !k.repeat) Etat_clavier_bios() ^= 0x80;
    APPUI a = Traduit_appui(k.keysym.scancode, k.keysym.sym, k.keysym.mod);
    if (a.par_texte) {
        balayage_en_attente = a.balayage;
        return false;
    }
    // Le caractère qu'un Alt+lettre ferait encore venir par SDL_TEXTINPUT est de trop.
    balayage_en_attente = k.keysym.mod & (KMOD_LALT | KMOD_CTRL) ? TEXTE_A_IGNORER : AUCUN;
    if (a.mot == 0) return false;
    Clavier_depose(a.mot);
    return true;
}

bool FENETRE::Traite_texte(const char* utf8) {
    if (balayage_en_attente == TEXTE_A_IGNORER) {
        balayage_en_attente = AUCUN;
        return false;
    }
    bool depose = false;
    std::string_view texte(utf8);
    for (std::size_t i = 0; i < texte.size();) {
        // Hors de la page 437 : le plus proche qu'elle tient (Œ donne O puis E).
        for (char c : Translittere_vers_cp437(Decode_utf8(texte, i))) {
            auto octet = static_cast<std::uint8_t>(c);
            if (octet == 0) continue;
            // Sans appui connu (méthode de saisie), le balayage de la touche américaine du caractère.
            std::uint8_t balayage = balayage_en_attente >= 0 ? static_cast<std::uint8_t>(balayage_en_attente)
                                                             : static_cast<std::uint8_t>(bios::Caractere(octet) >> 8);
            Clavier_depose(bios::Mot(balayage, octet));
            balayage_en_attente = AUCUN;
            depose = true;
        }
    }
    return depose;
}

}  // namespace pc::fenetre
