#include "pc/backends/fenetre/fins_sans_terminal.h"

#include <csignal>

#include <dlfcn.h>

#include "pc/backends/hote/horloge_hote.h"
#include "pc/programme/fermeture.h"
#include "pc/programme/fin_demandee.h"

namespace pc::fenetre {
namespace {

volatile std::sig_atomic_t perdu = 0;

void Relaie_en_sigterm(int) { raise(SIGTERM); }

// Appelé par la bibliothèque X quand la connexion tombe ; s'il rend la main, elle termine
// le processus. Le programme finit d'abord à sa façon ; personne ne voit plus la fenêtre,
// il est donc redemandé ici, en dormant, tant qu'il refuse de finir (rien de rangé).
int Sur_perte_affichage(void*) {
    if (!perdu) {
        perdu = 1;
        Fin_sans_temoin(hote::Dort_us);
        Demande_fermeture();
    }
    return 0;
}

}  // namespace

// Un signal ignoré au lancement (nohup) le reste, comme SDL le fait pour les siens.
void Relaie_signaux_de_fin() {
    struct sigaction a {};
    a.sa_handler = Relaie_en_sigterm;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction avant {};
        if (sigaction(signal, nullptr, &avant) == 0 && avant.sa_handler == SIG_DFL) sigaction(signal, &a, nullptr);
    }
}

void Surveille_perte_affichage() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    // SDL charge la bibliothèque X lui-même : on la reprend sans la charger une seconde fois.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using GESTIONNAIRE = int (*)(void*);
    using POSE = GESTIONNAIRE (*)(GESTIONNAIRE);
    if (auto pose = reinterpret_cast<POSE>(dlsym(x11, "XSetIOErrorHandler"))) pose(Sur_perte_affichage);
}

bool Affichage_perdu() { return perdu != 0; }

}  // namespace pc::fenetre
