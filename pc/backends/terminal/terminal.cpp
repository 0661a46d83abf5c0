#include "pc/backends/terminal/terminal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "pc/backend.h"
#include "pc/backends/hote/horloge_hote.h"
#include "pc/backends/terminal/decodeur_touches.h"
#include "pc/backends/terminal/module_image.h"
#include "pc/graphique/annotations.h"
#include "pc/backends/terminal/rendu.h"
#include "pc/backends/terminal/restauration.h"
#include "pc/backends/terminal/sonde.h"
#include "pc/backends/terminal/terminfo.h"
#include "pc/texte/bios.h"
#include "pc/cp437.h"
#include "pc/programme/fin_demandee.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace pc::terminal {
namespace {

std::uint64_t octets_ecrits = 0;

// Au plus une image par trentième de seconde : l'œil n'en voit pas plus dans un terminal.
constexpr std::int64_t INTERVALLE_IMAGE_US = 33333;
// Ce qu'un terminal a pour répondre aux questions sur ses images.
constexpr std::int64_t DELAI_SONDE_US = 200000;
// Faute de mieux, la case d'une police de terminal courante.
constexpr int LARGEUR_CASE = 8, HAUTEUR_CASE = 16;

bool Couleurs_directes() {
    const char* c = std::getenv("COLORTERM");
    return c && (std::strcmp(c, "truecolor") == 0 || std::strcmp(c, "24bit") == 0);
}

// Le BIOS bascule son indicateur d'insertion (bit 7 de 0040:0017) à chaque Inser ; les
// autres bits, touches tenues, sont inconnus d'un terminal qui n'envoie que des caractères.
void Depose(const std::vector<std::uint16_t>& mots) {
    for (std::uint16_t mot : mots) {
        if (mot == bios::INSER) Etat_clavier_bios() ^= 0x80;
        Clavier_depose(mot);
    }
}

class TERMINAL final : public BACKEND {
public:
    TERMINAL(int fd, const termios& origine, CAPACITES c)
        : fd(fd), origine(origine), capacites(std::move(c)), rendu(capacites, Couleurs_directes() && capacites.couleurs > 0) {
        for (const auto& [sequence, mot] : capacites.touches) decodeur.Ajoute_sequence(sequence, mot);
        sortie_differee = isatty(STDOUT_FILENO) != 0;
    }

    void Prend() {
        termios brut = origine;
        // Octets tels quels. Ctrl+C est une touche comme sous le BIOS (un programme ne meurt
        // pas en perdant sa saisie) ; Ctrl+Z suspend et Ctrl+\ interrompt, comme partout.
        brut.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
        brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        brut.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        brut.c_cflag |= CS8;
        brut.c_cc[VMIN] = 1;
        brut.c_cc[VTIME] = 0;
        brut.c_cc[VINTR] = _POSIX_VDISABLE;
        tcsetattr(fd, TCSADRAIN, &brut);
        // Alt envoie Échap (xterm), pas de collage encadré.
        Ecrit(capacites.entre_ecran + capacites.pave_application + "\x1b[?1036h\x1b[?2004l");
        Marque_pris();
        rendu.Invalide();
    }

    void Ouvre() {
        Prend();
        Verifie_taille();
    }

    bool Graphique_possible() override;
    void Ouvre_graphique() override;
    void Presente_graphique(const std::uint8_t* pixels) override;
    void Ferme_graphique() override;
    void Permet_graphique(bool oui) { graphique_permis = oui && capacites.couleurs >= 8; }
    bool Images_possibles() const { return capacites.couleurs >= 8; }

    void Presente_texte(const ECRAN_TEXTE& e) override {
        ecran = &e;
        if (trop_petit || e.mode_graphique) return;
        std::string sortie;
        rendu.Dessine(e, sortie);
        Ecrit(sortie);
    }

    void Attend_entree(std::int64_t delai_us) override;

    std::int64_t Temps_us() override { return hote::Temps_us(); }
    INSTANT Maintenant() override { return hote::Maintenant(); }

    void Sonnerie() override { Ecrit("\a"); }

    void Sortie_standard(std::string_view cp437) override {
        // Sur le terminal même, le texte attend que l'écran soit rendu pour rester lisible.
        if (sortie_differee) {
            en_attente += Cp437_vers_utf8_texte(cp437);
            return;
        }
        std::string texte = Cp437_vers_utf8_texte(cp437);
        [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, texte.data(), texte.size());
    }

    [[noreturn]] void Termine(int statut) override {
        Rend();
        std::exit(statut);
    }

    std::int64_t Echeance_clavier() const {
        return decodeur.En_attente() ? dernier_octet_us + std::int64_t{DELAI_ECHAP_MS} * 1000 : -1;
    }

    // Rend le terminal puis écrit ce qui attendait pour la sortie standard.
    void Rend() {
        Rend_terminal();
        if (en_attente.empty()) return;
        [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, en_attente.data(), en_attente.size());
        en_attente.clear();
    }

private:
    void Ecrit(const std::string& octets);
    void Traite_signaux();
    void Verifie_taille();
    void Redessine();
    bool Lit_clavier(bool deposer);
    void Lit_clavier_dans(std::vector<std::uint16_t>& mots);
    static bool Quitte(const std::vector<std::uint16_t>& mots);
    void Quitte_trop_petit();
    void Sert_fin(int signal);
    void Attend_descripteurs(std::int64_t delai_us, bool& clavier, bool& evenement);
    bool Octets_arrives() const;
    void Sonde();
    void Dimensionne_image();
    void Presente_image_si_due();
    std::int64_t Attente_image(std::int64_t attente);

    int fd;
    termios origine;
    CAPACITES capacites;
    RENDU rendu;
    DECODEUR_TOUCHES decodeur;
    const ECRAN_TEXTE* ecran = nullptr;
    bool trop_petit = false;
    bool sortie_differee = false;
    std::string en_attente;
    std::int64_t dernier_octet_us = 0;

    // Mode graphique : l'image, et ce qui la cadence.
    bool graphique_permis = false;
    std::unique_ptr<IMAGE_TERMINAL> graphique;
    bool sonde_faite = false;  // une seule fois, même quand le module manque
    REPONSES reponses;
    bool reponses_en_retard = false;  // DA1 attendu après la fin de la sonde
    const std::uint8_t* pixels = nullptr;
    bool image_due = false;
    std::int64_t derniere_image_us = -INTERVALLE_IMAGE_US;
};

void TERMINAL::Ecrit(const std::string& octets) {
    const char* p = octets.data();
    std::size_t reste = octets.size();
    while (reste > 0) {
        // Une fin attend (elle a pu interrompre une écriture que personne ne lisait) :
        // l'écran ne compte plus, la sauvegarde passe d'abord.
        if (Fin_differee()) return;
        ssize_t n = write(fd, p, reste);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // terminal perdu : SIGHUP s'en occupe
        p += n;
        reste -= static_cast<std::size_t>(n);
        octets_ecrits += static_cast<std::uint64_t>(n);
    }
}

void TERMINAL::Redessine() {
    rendu.Invalide();
    if (pixels) {
        Ecrit(capacites.cache_curseur);
        Dimensionne_image();
        image_due = true;
        derniere_image_us = -INTERVALLE_IMAGE_US;
        Presente_image_si_due();
        return;
    }
    if (ecran) Presente_texte(*ecran);
}

// Les questions partent une fois, au premier mode graphique ; les touches tapées pendant
// l'attente des réponses restent des touches.
void TERMINAL::Sonde() {
    sonde_faite = true;
    // libchafa n'est chargée qu'ici ; sans elle, pas d'image, comme un PC sans VGA.
    const ENTREES_IMAGE* module = Charge_module_image();
    if (!module) return;
    const PROTOCOLES_ANNONCES annonces = module->Annonces();
    const char* tmux = std::getenv("TMUX");
    const bool sous_tmux = tmux && *tmux;
    // tmux ne passe pas les images : rien à lui demander.
    if (!sous_tmux) Ecrit(Questions(annonces.kitty));
    std::string recu;
    const std::int64_t fin = Temps_us() + DELAI_SONDE_US;
    while (!sous_tmux && !reponses.attributs && Temps_us() < fin) {
        pollfd f{fd, POLLIN, 0};
        if (poll(&f, 1, static_cast<int>((fin - Temps_us() + 999) / 1000)) <= 0) break;
        char octets[256];
        ssize_t n = read(fd, octets, sizeof octets);
        if (n <= 0) break;
        recu.append(octets, static_cast<std::size_t>(n));
        Extrait_reponses(recu, reponses);
    }
    // Une réponse plus lente que l'attente (ssh) ne doit pas arriver comme des touches.
    reponses_en_retard = !sous_tmux && !reponses.attributs;
    if (!recu.empty()) dernier_octet_us = Temps_us();
    std::vector<std::uint16_t> mots;
    decodeur.Recoit(recu, mots);
    Depose(mots);
    const COULEURS couleurs = Couleurs_directes() ? COULEURS::DIRECTES
                              : capacites.couleurs >= 16 ? COULEURS::SEIZE
                                                         : COULEURS::HUIT;
    graphique.reset(module->Cree(annonces, reponses, sous_tmux, couleurs, capacites.console_linux));
}

bool TERMINAL::Graphique_possible() {
    if (!graphique_permis) return false;
    if (!sonde_faite) Sonde();
    return graphique != nullptr;
}

// La case en pixels : du noyau si le terminal l'y a mise, sinon de sa réponse.
void TERMINAL::Dimensionne_image() {
    winsize w{};
    if (ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) w = {LIGNES_AFFICHEES, COLONNES, 0, 0};
    int largeur = w.ws_xpixel ? w.ws_xpixel / w.ws_col : reponses.largeur_case;
    int hauteur = w.ws_ypixel ? w.ws_ypixel / w.ws_row : reponses.hauteur_case;
    if (largeur <= 0 || hauteur <= 0) largeur = LARGEUR_CASE, hauteur = HAUTEUR_CASE;
    graphique->Dimensionne(w.ws_col, w.ws_row, largeur, hauteur);
}

void TERMINAL::Ouvre_graphique() {
    if (!sonde_faite) Sonde();
    if (!graphique) return;
    Ecrit(capacites.cache_curseur);
    Dimensionne_image();
}

void TERMINAL::Presente_graphique(const std::uint8_t* p) {
    if (!graphique) return;
    pixels = p;
    image_due = true;
    Presente_image_si_due();
}

void TERMINAL::Presente_image_si_due() {
    if (!image_due || !pixels || trop_petit) return;
    const std::int64_t maintenant = Temps_us();
    if (maintenant - derniere_image_us < INTERVALLE_IMAGE_US) return;
    image_due = false;
    std::string sortie;
    graphique->Annote(Teintes_graphiques(), Textes_poses());
    graphique->Dessine(pixels, sortie);
    if (sortie.empty()) return;  // rien de changé : l'image suivante peut partir aussitôt
    Ecrit(sortie);
    derniere_image_us = maintenant;
}

// Une image retenue par la cadence doit partir à son heure, même sans touche.
std::int64_t TERMINAL::Attente_image(std::int64_t attente) {
    if (!image_due || !pixels || trop_petit) return attente;
    std::int64_t reste = std::max<std::int64_t>(0, derniere_image_us + INTERVALLE_IMAGE_US - Temps_us());
    return attente < 0 ? reste : std::min(attente, reste);
}

void TERMINAL::Ferme_graphique() {
    if (graphique) Ecrit(graphique->Efface());
    pixels = nullptr;
    image_due = false;
    rendu.Invalide();
}

bool TERMINAL::Octets_arrives() const {
    pollfd f{fd, POLLIN, 0};
    return poll(&f, 1, 0) > 0 && (f.revents & POLLIN) != 0;
}

void TERMINAL::Attend_descripteurs(std::int64_t delai_us, bool& clavier, bool& evenement) {
    pollfd f[2] = {{fd, POLLIN, 0}, {Descripteur_evenements(), POLLIN, 0}};
    timespec t{delai_us / 1000000, delai_us % 1000000 * 1000};
    clavier = evenement = false;
    if (ppoll(f, 2, delai_us < 0 ? nullptr : &t, nullptr) <= 0) return;
    clavier = (f[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    evenement = (f[1].revents & POLLIN) != 0;
    if (evenement) Vide_evenements();
}

// Lit ce que le terminal a envoyé ; vrai si des touches ont été déposées.
bool TERMINAL::Lit_clavier(bool deposer) {
    char octets[256];
    ssize_t n = read(fd, octets, sizeof octets);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
        raise(SIGHUP);  // terminal fermé sans signal : même fin qu'un raccrochage
        return false;
    }
    dernier_octet_us = Temps_us();
    std::string recu(octets, static_cast<std::size_t>(n));
    if (reponses_en_retard) {
        REPONSES tardives;
        Extrait_reponses(recu, tardives);
        reponses_en_retard = !tardives.attributs;
    }
    if (!deposer) return false;
    std::vector<std::uint16_t> mots;
    decodeur.Recoit(recu, mots);
    Depose(mots);
    return !mots.empty();
}

void TERMINAL::Lit_clavier_dans(std::vector<std::uint16_t>& mots) {
    char octets[256];
    ssize_t n = read(fd, octets, sizeof octets);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        raise(SIGHUP);
        return;
    }
    dernier_octet_us = Temps_us();
    decodeur.Recoit(std::string_view(octets, static_cast<std::size_t>(n)), mots);
}

// Le terminal trop petit n'est pas un piège : Échap ou F10 y finissent le programme comme
// sa fin demandée (comptes enregistre ce qui est ouvert), ou simplement s'il n'en a pas.
bool TERMINAL::Quitte(const std::vector<std::uint16_t>& mots) {
    return std::any_of(mots.begin(), mots.end(),
                       [](std::uint16_t m) { return m == bios::ECHAP || m == bios::Fonction(10); });
}

void TERMINAL::Quitte_trop_petit() {
    if (Fin_demandee(true) == SUITE_FIN::RESTER) return;
    Termine(0);
}

void TERMINAL::Traite_signaux() {
    if (Reprise()) {
        Prend();
        Verifie_taille();
        Redessine();
    }
    if (Taille_changee()) {
        Verifie_taille();
        Redessine();
    }
    // En dernier : l'attente d'un terminal assez grand rend la main sur une fin demandée,
    // qu'il faut traiter avant de se rendormir.
    if (int signal = Fin_differee()) Sert_fin(signal);
}

// D'ordinaire, le programme finit dans Fin_demandee. Sur un terminal perdu, personne ne
// verra l'écran : il est redemandé en dormant jusqu'à ce qu'il accepte. Sinon, s'il
// refuse (rien n'a pu être rangé), la fin est levée et il continue.
void TERMINAL::Sert_fin(int signal) {
    if (signal == SIGHUP) {
        Fin_sans_temoin(hote::Dort_us);
    } else {
        Leve_fin_differee();
        if (Fin_demandee(true) == SUITE_FIN::RESTER) {
            Fin_refusee();  // finie autrement, le terminal se rend encore sans attendre
            // La fin a pu interrompre l'attente d'un terminal assez grand ; l'écran que le
            // programme a remis en refusant n'a pas encore été montré.
            Verifie_taille();
            Redessine();
            return;
        }
    }
    Rend_terminal();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// Sous 80x25, le programme s'arrête sur un message jusqu'à ce que le terminal grandisse ;
// ce qui est tapé à l'aveugle pendant ce temps est jeté.
void TERMINAL::Verifie_taille() {
    for (;;) {
        if (Fin_differee()) return;  // la fin passe avant la taille
        winsize w{};
        if (ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || (w.ws_col >= COLONNES && w.ws_row >= LIGNES_AFFICHEES)) {
            trop_petit = false;
            return;
        }
        trop_petit = true;
        // En lignes courtes : le terminal trop étroit couperait sinon au milieu d'un nombre.
        Ecrit(capacites.attributs_normaux + capacites.efface + Va_a(0, 0) + "Agrandissez ce terminal :\r\n" +
              "il faut au moins 80 colonnes\r\nsur 25 lignes (il en a " + std::to_string(w.ws_col) + " sur " +
              std::to_string(w.ws_row) + ").\r\n\r\n\xC3\x89" "chap ou F10 : quitter\r\n(ce qui est ouvert\r\n"
              "est enregistr\xC3\xA9)." + capacites.cache_curseur);
        rendu.Invalide();
        bool clavier = false, evenement = false;
        while (!evenement) {
            // Un Échap seul ne se reconnaît qu'au bout de son délai.
            const std::int64_t attente = decodeur.En_attente() ? std::int64_t{DELAI_ECHAP_MS} * 1000 : -1;
            Attend_descripteurs(attente, clavier, evenement);
            std::vector<std::uint16_t> mots;
            if (clavier)
                Lit_clavier_dans(mots);
            else if (!evenement && decodeur.En_attente())
                decodeur.Delai_echu(mots);
            if (Quitte(mots)) Quitte_trop_petit();
        }
        if (Reprise()) Prend();
        Taille_changee();
    }
}

void TERMINAL::Attend_entree(std::int64_t delai_us) {
    const std::int64_t fin = delai_us < 0 ? -1 : Temps_us() + delai_us;
    const std::int64_t delai_echap = std::int64_t{DELAI_ECHAP_MS} * 1000;
    for (;;) {
        Traite_signaux();
        Presente_image_si_due();
        std::int64_t maintenant = Temps_us();
        // La suite d'une séquence déjà arrivée pendant qu'on dessinait compte avant le délai.
        if (decodeur.En_attente() && maintenant - dernier_octet_us >= delai_echap && !Octets_arrives()) {
            std::vector<std::uint16_t> mots;
            decodeur.Delai_echu(mots);
            Depose(mots);
            if (!mots.empty()) return;
        }
        // Un Échap en suspens se résoudra au prochain appel ; un délai nul regarde une fois.
        if (fin >= 0 && maintenant >= fin && delai_us > 0) return;
        std::int64_t attente = fin < 0 ? -1 : std::max<std::int64_t>(0, fin - maintenant);
        if (decodeur.En_attente()) {
            std::int64_t reste_echap = std::max<std::int64_t>(0, dernier_octet_us + delai_echap - maintenant);
            attente = attente < 0 ? reste_echap : std::min(attente, reste_echap);
        }
        attente = Attente_image(attente);
        bool clavier = false, evenement = false;
        Attend_descripteurs(attente, clavier, evenement);
        // Le signal qui vient de réveiller (reprise, taille) est traité avant de rendre la main.
        if (evenement) Traite_signaux();
        if (clavier && Lit_clavier(true)) return;
        if (fin >= 0 && Temps_us() >= fin) return;
    }
}

TERMINAL* pilote = nullptr;

void Rend_a_la_sortie() {
    if (pilote) pilote->Rend();
}

}  // namespace

bool Installe(const char* /*nom*/, std::string& raison) {
    int fd = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    termios origine{};
    if (fd < 0 || tcgetattr(fd, &origine) != 0) {
        if (fd >= 0) close(fd);
        raison = "aucun terminal n'est attaché à ce programme";
        return false;
    }
    // Le texte part dans le jeu de caractères de la langue de l'usager.
    Choisit_jeu(Jeu_de_la_langue());
    CAPACITES capacites;
    if (!Charge_terminfo(fd, capacites, raison)) {
        close(fd);
        return false;
    }
    // Sans écran de remplacement (vt100, console Linux), celui du programme reste : l'invite
    // du shell repart sur une ligne neuve sous ses 25 lignes, pas collée à son texte.
    const std::string sous_l_ecran = capacites.quitte_ecran.empty() ? Va_a(24, 0) + "\r\n" : "";
    std::string rendu = "\x18" + capacites.attributs_normaux + capacites.forme_normale + capacites.montre_curseur +
                        "\x1b[?1036l" + capacites.pave_normal + capacites.quitte_ecran + sous_l_ecran;
    Prepare_restauration(fd, origine, rendu);
    static TERMINAL terminal(fd, origine, std::move(capacites));
    pilote = &terminal;
    std::atexit(Rend_a_la_sortie);
    terminal.Ouvre();
    Installe_backend(&terminal);
    return true;
}

std::uint64_t Octets_ecrits() { return octets_ecrits; }

GENRE_TERMINAL Genre() {
    if (!pilote) return GENRE_TERMINAL::AUCUN;
    return pilote->Images_possibles() ? GENRE_TERMINAL::IMAGES : GENRE_TERMINAL::TEXTE_SEUL;
}

void Permet_graphique(bool oui) {
    if (pilote) pilote->Permet_graphique(oui);
}

int Descripteur_signaux() { return Descripteur_evenements(); }

std::int64_t Echeance_clavier_us() { return pilote ? pilote->Echeance_clavier() : -1; }

}  // namespace pc::terminal
