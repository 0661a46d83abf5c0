// Disque plein jusqu'au dossier de sauvetage (le cas ordinaire : le dossier des
// comptes et ~/.local/state sur le même système de fichiers) : F10 ne perd rien.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "comptes/tests/dans_un_fils.h"
#include "comptes/tests/session.h"
#include "pc/tests/disque_piege.h"

namespace {

namespace fs = std::filesystem;
using namespace essais;

// Remplit le système de fichiers de dossier jusqu'au dernier octet.
void Remplit(const fs::path& lest) {
    std::ofstream f(lest, std::ios::binary);
    const std::string bloc(4096, 'x');
    while (f.write(bloc.data(), bloc.size())) f.flush();
}

// Le sauvetage qui échoue, l'usager fait de la place (il efface le lest) pendant
// que le message est à l'écran.
class DISQUE_QUI_SE_LIBERE : public DISQUE_PIEGE {
public:
    DISQUE_QUI_SE_LIBERE(pc::DISQUE& reel, fs::path lest) : DISQUE_PIEGE(reel), lest(std::move(lest)) {}
    int Sauvetage(const std::string& nom, const void* o, std::size_t n, std::string& chemin) override {
        const int code = DISQUE_PIEGE::Sauvetage(nom, o, n, chemin);
        if (code != 0) {
            ++echecs;
            fs::remove(lest);
        }
        return code;
    }
    int echecs = 0;

private:
    fs::path lest;
};

std::string Sur_un_petit_disque(const fs::path& monte) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "sans montage";
    if (mount("tmpfs", monte.c_str(), "tmpfs", 0, "size=256k") != 0) return "sans montage";
    setenv("TMPDIR", monte.c_str(), 1);
    setenv("XDG_STATE_HOME", (monte / "etat").c_str(), 1);
    const std::vector<comptes::OPERATION> ops = {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un")};
    SESSION s;
    s.Ouvre_abc(ops);
    s.avant_lancement = [&] { Remplit(monte / "lest"); };
    DISQUE_QUI_SE_LIBERE disque(pc::Disque(), monte / "lest");
    s.Touche(F(3));  // l'opération 2 cochée
    s.Touche(F(10));
    if (int statut = s.Lance(); statut != -1) return "fini sur " + std::to_string(statut) + " : " + s.simule->rapport_de_fin;
    if (disque.echecs != 1) return "sauvetages manqués : " + std::to_string(disque.echecs);
    const std::string ligne = s.Ligne(25);
    if (ligne.find("Rien n'est écrit : erreur") == std::string::npos || ligne.find("faites de la place, puis F10") == std::string::npos)
        return "ligne 25 : " + ligne;
    if (s.Fichier("abc.$1") != Octets(ops) || s.Existe("abc.$1s")) return "compte changé";
    if (fs::exists(monte / "etat" / "comptes") && !fs::is_empty(monte / "etat" / "comptes")) return "sauvetage tronqué laissé";
    s.Touche(bios::ECHAP);  // le message lu
    s.Touche(F(10));        // la place faite, F10 de nouveau
    if (int statut = s.Lance(); statut != 0) return "second F10 : statut " + std::to_string(statut);
    comptes::OPERATION coche = ops[1];
    coche.verif.Fixe("X ");
    if (s.Fichier("abc.$1") != Octets(ops[0]) + Octets(coche)) return "compte non sauvé au second F10";
    // Après un F10 manqué, une fin demandée (signal, fenêtre fermée) sauve de nouveau.
    SESSION t;
    t.Ouvre_abc(ops);
    t.avant_lancement = s.avant_lancement;
    t.Touche(F(3));
    t.Touche(F(10));
    t.Touche(bios::ECHAP);
    t.Demande_fin();
    if (int statut = t.Lance(); statut != 0) return "fin demandée : statut " + std::to_string(statut);
    if (t.Fichier("abc.$1") != Octets(ops[0]) + Octets(coche)) return "compte non sauvé à la fin demandée";
    return "";
}

TEST(DisquePlein, SansSauvetageLeRegistreResteOuvertEtF10Ressaie) {
    DOSSIER_TEMPORAIRE d;
    fs::create_directory("monte");
    const std::string bilan = Dans_un_fils([&] { return Sur_un_petit_disque(fs::absolute("monte")); });
    if (bilan == "sans montage") GTEST_SKIP() << "pas de montage permis ici (il faut root)";
    EXPECT_EQ(bilan, "");
}

}  // namespace
