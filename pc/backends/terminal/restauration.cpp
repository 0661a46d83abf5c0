#include "pc/backends/terminal/restauration.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "pc/programme/fin_demandee.h"

namespace pc::terminal {
namespace {

// Tout ce que lit un gestionnaire de signal est prêt d'avance : pas d'allocation là-bas.
int fd_terminal = -1;
termios reglages_origine{};
char octets_rendu[512];
std::size_t longueur_rendu = 0;
volatile std::sig_atomic_t pris = 0;
volatile std::sig_atomic_t taille_changee = 0;
volatile std::sig_atomic_t reprise = 0;
volatile std::sig_atomic_t fin_differee = 0;  // le signal de fin que le programme finira
volatile std::sig_atomic_t fin_levee = 0;     // servie par le programme, qui peut encore finir
int tube[2] = {-1, -1};

// Une fin demandée (un signal) n'attend pas sans fin un terminal que personne ne
// lit (ssh figé) : écrit sans bloquer, en attendant au plus ce temps qu'il reprenne,
// puis le reste est laissé. Les autres fins écrivent tout, comme avant.
constexpr int ATTENTE_TERMINAL_MS = 3000;

// Faux si le terminal n'a rien repris à temps. Sûr dans un gestionnaire de signal.
bool Ecrit_tout(int fd, const char* octets, std::size_t n) {
    const bool borne = fin_differee != 0 || fin_levee != 0;
    const int drapeaux = borne ? fcntl(fd, F_GETFL) : 0;
    if (borne && (drapeaux < 0 || fcntl(fd, F_SETFL, drapeaux | O_NONBLOCK) != 0)) return false;
    bool tout = true;
    while (n > 0) {
        ssize_t ecrit = write(fd, octets, n);
        if (ecrit < 0 && errno == EINTR) continue;
        if (ecrit < 0 && errno == EAGAIN) {
            pollfd attente{fd, POLLOUT, 0};
            if (poll(&attente, 1, ATTENTE_TERMINAL_MS) > 0) continue;
        }
        if (ecrit <= 0) {
            tout = false;
            break;
        }
        octets += ecrit;
        n -= static_cast<std::size_t>(ecrit);
    }
    if (borne) fcntl(fd, F_SETFL, drapeaux);  // la description est partagée avec le shell
    return tout;
}

void Reveille() {
    int sauve = errno;
    char c = 0;
    [[maybe_unused]] ssize_t n = write(tube[1], &c, 1);
    errno = sauve;
}

void Installe(int signal, void (*gestionnaire)(int), int drapeaux);

// Les signaux qui demandent de finir (kill, terminal fermé, kill -INT, Ctrl+\), et non
// ceux d'une faute.
bool Demande_de_fin(int signal) {
    return signal == SIGTERM || signal == SIGHUP || signal == SIGINT || signal == SIGQUIT;
}

// Fin (TERM, HUP, INT, QUIT, PIPE...) et plantage : rendre, puis laisser le signal faire son œuvre.
// Une demande de fin attend l'attente d'entrée quand le programme veut finir à sa façon ;
// une seconde demande pendant qu'il finit ne l'interrompt pas.
void Sur_fin(int signal) {
    if (Demande_de_fin(signal) && (fin_differee || Fin_prise_en_main())) {
        Installe(signal, Sur_fin, SA_RESETHAND | SA_NODEFER);
        if (!fin_differee) fin_differee = signal;
        Reveille();
        return;
    }
    Rend_terminal();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void Sur_arret(int) {
    int sauve = errno;
    Rend_terminal();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP);  // arrêté ici jusqu'à SIGCONT
    struct sigaction a {};
    a.sa_handler = Sur_arret;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &a, nullptr);
    reprise = 1;
    Reveille();
    errno = sauve;
}

void Sur_reprise(int) {
    reprise = 1;
    Reveille();
}

void Sur_taille(int) {
    taille_changee = 1;
    Reveille();
}

void Installe(int signal, void (*gestionnaire)(int), int drapeaux) {
    struct sigaction a {};
    a.sa_handler = gestionnaire;
    sigemptyset(&a.sa_mask);
    a.sa_flags = drapeaux;
    sigaction(signal, &a, nullptr);
}

}  // namespace

void Prepare_restauration(int fd, const termios& origine, std::string octets) {
    fd_terminal = fd;
    reglages_origine = origine;
    longueur_rendu = std::min(octets.size(), sizeof octets_rendu);
    std::memcpy(octets_rendu, octets.data(), longueur_rendu);
    if (tube[0] < 0 && pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) tube[0] = tube[1] = -1;
    // Tout signal qui tue par défaut : une sortie vers un tube fermé (PIPE) ou un kill
    // quelconque laisserait sinon le terminal en mode brut.
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS,
                  SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ})
        Installe(s, Sur_fin, SA_RESETHAND | SA_NODEFER);
    Installe(SIGTSTP, Sur_arret, SA_RESTART);
    Installe(SIGCONT, Sur_reprise, SA_RESTART);
    Installe(SIGWINCH, Sur_taille, SA_RESTART);
}

void Marque_pris() { pris = 1; }

void Rend_terminal() {
    if (!pris) return;
    pris = 0;
    // Le shell a pu reprendre le terminal avant nous (Ctrl+Z sous un sh -c) : sans ce
    // blocage, SIGTTOU nous arrêterait ici, et la reprise nous ferait arrêter de nouveau.
    sigset_t ttou, ancien;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &ancien);
    // Ce qui n'a pas pu partir n'est pas attendu non plus.
    const bool parti = Ecrit_tout(fd_terminal, octets_rendu, longueur_rendu);
    tcsetattr(fd_terminal, parti ? TCSADRAIN : TCSANOW, &reglages_origine);
    sigprocmask(SIG_SETMASK, &ancien, nullptr);
}

int Descripteur_evenements() { return tube[0]; }

void Vide_evenements() {
    char poubelle[64];
    while (read(tube[0], poubelle, sizeof poubelle) > 0) {
    }
}

bool Taille_changee() {
    bool oui = taille_changee;
    taille_changee = 0;
    return oui;
}

int Fin_differee() { return fin_differee; }

void Leve_fin_differee() {
    fin_levee = 1;
    fin_differee = 0;
}

void Fin_refusee() { fin_levee = 0; }

bool Reprise() {
    bool oui = reprise;
    reprise = 0;
    return oui;
}

}  // namespace pc::terminal
