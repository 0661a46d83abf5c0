// Banc de la fenêtre, hors des essais : briques (lancé sans terminal, comme du bureau)
// contre fenetre_nue, un programme SDL2 nu qui ouvre la même fenêtre. Pour chacun, du
// lancement à la première image (vue de l'extérieur : le pixel (10, 10) devient bleu),
// la mémoire résidente et les fils une fois l'image là ; pour briques, la part d'un cœur
// pendant une partie (la balle lancée par Espace). Plusieurs tours, un tableau en sortie.
// Usage : bench_fenetre_demarrage [tours] [secondes de jeu] [BRIQUES FENETRE_NUE]
// (par défaut 7 tours, 3 s, les deux programmes de la construction). Il démarre son propre
// Xvfb (1024x768, 24 bits, sans gestionnaire de fenêtres) : mêmes conditions à chaque fois,
// un tour de chauffe d'abord, puis l'un et l'autre en premier tour à tour.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using HORLOGE = std::chrono::steady_clock;

// The -1 defaults mark values never obtained: main stops the bench if demarrage_ms keeps it, and
// leaves such a processeur_pourcent out of the series.
struct MESURE {
    double demarrage_ms = -1, rss_mo = 0, fils = 0, processeur_pourcent = -1;
};

// Xlib's default handler ends the process on a protocol error. A window can vanish between its
// event and a query about it, so errors are swallowed and callers rely on return values.
int Ignore_erreur(Display*, XErrorEvent*) { return 0; }

pid_t Lance(const std::string& programme) {
    std::vector<std::string> env_texte;
    for (char** e = environ; *e; ++e) env_texte.emplace_back(*e);
    env_texte.emplace_back("SDL_AUDIODRIVER=dummy");
    // env holds pointers into the strings of env_texte, so it is filled only once that vector has
    // stopped growing; a later reallocation could leave them dangling.
    std::vector<char*> env;
    for (std::string& s : env_texte) env.push_back(s.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSID);  // sans terminal, comme du bureau
    std::string p = programme;
    char* argv[] = {p.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, programme.c_str(), &actions, &attributs, argv, env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    return pid;
}

// Returns -1 when the window carries no pid. The True argument looks the atom up without creating
// it, so it is None until some client has used that name.
long Pid_de(Display* d, Window w) {
    Atom a = XInternAtom(d, "_NET_WM_PID", True), type;
    if (a == None) return -1;
    int format;
    unsigned long n, reste;
    unsigned char* valeur = nullptr;
    long pid = -1;
    // Xlib delivers 32-bit properties as C longs, even where a long has 64 bits, hence the read
    // through unsigned long.
    if (XGetWindowProperty(d, w, a, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste, &valeur) == Success && valeur &&
        n == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(valeur));
    if (valeur) XFree(valeur);
    return pid;
}

// La fenêtre du processus, une fois montrée ; 0 après 10 s.
Window Attend_fenetre(Display* d, pid_t pid) {
    auto fin = HORLOGE::now() + std::chrono::seconds(10);
    while (HORLOGE::now() < fin) {
        // XPending is tested first because XNextEvent would block on an empty queue and the
        // deadline would no longer hold. Windows mapped by other processes are skipped by
        // comparing pids.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && Pid_de(d, e.xmap.window) == pid) return e.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return 0;
}

bool Pixel_bleu(Display* d, Window w) {
    // A null image, for instance when the window is not viewable, counts as not blue yet, and
    // Mesure polls again.
    XImage* image = XGetImage(d, w, 10, 10, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // The mask drops the bits above the 24 colour bits, whose content is not part of the colour.
    return (p & 0xFFFFFF) == 0x0000AA;
}

// Finds the line beginning with nom; atof then skips the blanks and stops at the unit, so "VmRSS:
// 20480 kB" gives 20480, which Mesure divides by 1024 to get 20. A missing file or field gives 0.
double Champ_status(pid_t pid, const std::string& nom) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(nom, 0) == 0) return std::atof(ligne.c_str() + nom.size());
    return 0;
}

double Processeur_s(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string texte((std::istreambuf_iterator<char>(f)), {});
    // The command name stands in parentheses and may itself contain spaces or parentheses, so
    // parsing starts two characters after the last one, at field 3.
    std::istringstream champs(texte.substr(texte.rfind(')') + 2));
    std::string c;
    long utilisateur = 0, systeme = 0;
    // i follows the kernel's field numbers, counted from 1: field 14 is user time and 15 system
    // time, both in clock ticks. At 100 ticks per second, 150 + 50 gives 2.0 s.
    for (int i = 3; champs >> c; ++i) {
        if (i == 14) utilisateur = std::atol(c.c_str());
        if (i == 15) {
            systeme = std::atol(c.c_str());
            break;
        }
    }
    return static_cast<double>(utilisateur + systeme) / sysconf(_SC_CLK_TCK);
}

void Arrete(pid_t pid) {
    kill(pid, SIGTERM);  // sans terminal : comme fermer la fenêtre
    // Fifty tries of 20 ms leave about one second for a normal exit before SIGKILL. Both ways out
    // reap the child, so no zombie remains between rounds.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

MESURE Mesure(Display* d, const std::string& programme, double secondes_jeu) {
    MESURE m;
    // The clock starts before the launch, so process creation is part of the startup time.
    auto t0 = HORLOGE::now();
    pid_t pid = Lance(programme);
    if (pid < 0) return m;
    Window w = Attend_fenetre(d, pid);
    // The first image gets its own ten seconds, on top of those spent waiting for the window. Past
    // that, demarrage_ms keeps its -1.
    auto fin = HORLOGE::now() + std::chrono::seconds(10);
    while (w && !Pixel_bleu(d, w) && HORLOGE::now() < fin) std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (w && HORLOGE::now() < fin) {
        m.demarrage_ms = std::chrono::duration<double, std::milli>(HORLOGE::now() - t0).count();
        // The startup time is already recorded, so this pause does not lengthen it; memory and
        // threads are read after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m.rss_mo = Champ_status(pid, "VmRSS:") / 1024;
        m.fils = Champ_status(pid, "Threads:");
        if (secondes_jeu > 0) {
            std::string commande = "xdotool key --window " + std::to_string(w) + " space";
            // If xdotool is absent or fails, the processor share stays at -1 while the other
            // figures remain valid.
            if (std::system(commande.c_str()) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                double c0 = Processeur_s(pid);
                std::this_thread::sleep_for(std::chrono::duration<double>(secondes_jeu));
                // Processor time used between two readings over the requested duration: 0.12 s
                // over 3 s gives 4 % of one core.
                m.processeur_pourcent = 100 * (Processeur_s(pid) - c0) / secondes_jeu;
            }
        }
    }
    Arrete(pid);
    return m;
}

struct SERIE {
    std::vector<double> v;
    double Min() const { return v.empty() ? -1 : *std::min_element(v.begin(), v.end()); }
    double Max() const { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); }
    double Mediane() const {
        // An empty series gives -1, as in Min and Max. Sorting a copy keeps v in measuring order;
        // seven values give index 3, and four give index 2, the upper of the two middle ones.
        if (v.empty()) return -1;
        std::vector<double> t = v;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
};

// Complété de blancs jusqu'à largeur caractères : en UTF-8, les octets de suite ne comptent pas.
std::string Cale(const std::string& texte, int largeur) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: "≤ 2×" is 7 bytes but 4
    // characters, so width 8 adds 4 blanks. A printf width would count the bytes.
    for (unsigned char c : texte) n += (c & 0xC0) != 0x80;
    return texte + std::string(static_cast<std::size_t>(std::max(0, largeur - n)), ' ');
}

// Les rapports tour par tour (projet et référence lancés l'un après l'autre) : leur étendue
// dit le bruit de la machine.
SERIE Rapports(const SERIE& s, const SERIE& reference) {
    SERIE r;
    for (std::size_t i = 0; i < s.v.size() && i < reference.v.size(); ++i)
        if (reference.v[i] > 0) r.v.push_back(s.v[i] / reference.v[i]);
    return r;
}

void Ligne(const char* quoi, const SERIE& s, const SERIE* reference, const char* objectif) {
    std::printf("| %s | %8.2f | %8.2f | %8.2f |", Cale(quoi, 32).c_str(), s.Min(), s.Mediane(), s.Max());
    if (reference && reference->Mediane() > 0) {
        const SERIE r = Rapports(s, *reference);
        std::printf(" %9.2f | %5.2f× (%4.2f–%4.2f) | %s |\n", reference->Mediane(), s.Mediane() / reference->Mediane(),
                    r.Min(), r.Max(), Cale(objectif, 8).c_str());
    } else {
        std::printf(" %9s | %18s | %s |\n", "-", "-", Cale(objectif, 8).c_str());
    }
}

// La ligne que banc/banc.py reprend dans son tableau d'ensemble.
void Ligne_tableau(const char* quoi, const char* unite, const SERIE& s, const SERIE& reference, const char* objectif) {
    const SERIE r = Rapports(s, reference);
    std::printf("TABLEAU|%s|%.2f %s|SDL2 nu %.2f %s|%.3f|%.3f|%.3f|%s\n", quoi, s.Mediane(), unite, reference.Mediane(),
                unite, s.Mediane() / reference.Mediane(), r.Min(), r.Max(), objectif);
}

// Un Xvfb à soi, qui choisit son numéro (-displayfd) ; DISPLAY pointe dessus.
pid_t Demarre_xvfb() {
    int tube[2];
    if (pipe(tube) != 0) return -1;
    // The child inherits the write end of the pipe under the same number, so that number can be
    // passed on its command line.
    const std::string fd = std::to_string(tube[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the read; otherwise, if Xvfb died without
    // writing, end of file would never come and the read would block.
    close(tube[1]);
    char numero[16] = {};
    ssize_t n = pid > 0 ? read(tube[0], numero, sizeof numero - 1) : -1;
    close(tube[0]);
    if (n <= 0) return -1;
    numero[std::strcspn(numero, "\n")] = 0;
    // "99" followed by a newline becomes ":99". This must precede XOpenDisplay and Lance, which
    // both take the display from the environment.
    setenv("DISPLAY", (std::string(":") + numero).c_str(), 1);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const double secondes = argc > 2 ? std::atof(argv[2]) : 3;
    const std::string briques = argc > 4 ? argv[3] : BRIQUES_CONSTRUIT;
    const std::string reference = argc > 4 ? argv[4] : FENETRE_NUE_CONSTRUITE;
    pid_t xvfb = Demarre_xvfb();
    Display* d = xvfb > 0 ? XOpenDisplay(nullptr) : nullptr;
    if (!d) {
        std::fprintf(stderr, "Xvfb ne démarre pas (paquet xvfb)\n");
        if (xvfb > 0) kill(xvfb, SIGTERM);
        return 1;
    }
    XSetErrorHandler(Ignore_erreur);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    SERIE demarrage, rss, fils, demarrage_ref, rss_ref, fils_ref, jeu;
    // Un tour pour chauffer Xvfb et le cache des fichiers, compté pour aucun des deux ; puis
    // l'ordre change à chaque tour, pour que ni l'un ni l'autre ne profite d'être le second.
    Mesure(d, reference, 0);
    Mesure(d, briques, 0);
    for (int i = 0; i < tours; ++i) {
        MESURE r, b;
        if (i % 2 == 0) {
            r = Mesure(d, reference, 0);
            b = Mesure(d, briques, secondes);
        } else {
            b = Mesure(d, briques, secondes);
            r = Mesure(d, reference, 0);
        }
        if (r.demarrage_ms < 0 || b.demarrage_ms < 0) {
            std::fprintf(stderr, "tour %d : pas de première image (%s)\n", i + 1,
                         (r.demarrage_ms < 0 ? reference : briques).c_str());
            XCloseDisplay(d);
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
            return 1;
        }
        demarrage_ref.v.push_back(r.demarrage_ms), rss_ref.v.push_back(r.rss_mo), fils_ref.v.push_back(r.fils);
        demarrage.v.push_back(b.demarrage_ms), rss.v.push_back(b.rss_mo), fils.v.push_back(b.fils);
        if (b.processeur_pourcent >= 0) jeu.v.push_back(b.processeur_pourcent);
    }
    std::printf("%d tours ; briques contre fenetre_nue (SDL2 nu, même fenêtre 640x480)\n\n", tours);
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", Cale("mesure", 32).c_str(), Cale("     min", 8).c_str(),
                Cale(" médiane", 8).c_str(), Cale("     max", 8).c_str(), Cale("référence", 9).c_str(),
                Cale("rapport (min–max)", 18).c_str(), Cale("objectif", 8).c_str());
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(34, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(10, '-').c_str(), std::string(11, '-').c_str(),
                std::string(20, '-').c_str(), std::string(10, '-').c_str());
    Ligne("démarrage, première image (ms)", demarrage, &demarrage_ref, "≤ 1,05×");
    Ligne("mémoire résidente (Mo)", rss, &rss_ref, "≤ 1,15×");
    Ligne("fils", fils, &fils_ref, "");
    Ligne("briques en jeu (% d'un cœur)", jeu, nullptr, "< 5 %");
    Ligne_tableau("fenêtre, lancement jusqu'à la première image (briques)", "ms", demarrage, demarrage_ref, "≤ 1,05×");
    Ligne_tableau("fenêtre, mémoire résidente (briques)", "Mo", rss, rss_ref, "≤ 1,15×");
    XCloseDisplay(d);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return 0;
}
