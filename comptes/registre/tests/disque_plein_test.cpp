// Disque plein jusqu'au dossier de sauvetage (le cas ordinaire : le dossier des
// comptes et ~/.local/state sur le même système de fichiers) : F10 ne perd rien.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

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

// Dans le fils : un tmpfs de 256 Kio à soi, le dossier de sauvetage dessus.
bool Monte_petit_disque(const fs::path& monte) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount("tmpfs", monte.c_str(), "tmpfs", 0, "size=256k") != 0) return false;
    setenv("TMPDIR", monte.c_str(), 1);
    setenv("XDG_STATE_HOME", (monte / "etat").c_str(), 1);
    return true;
}

const std::vector<comptes::OPERATION> OPS = {Op("01/01/98", 10, "Report"), Op("02/01/98", 20, "Un")};

// Le registre après F3 sur la seconde opération.
std::string Octets_coches() {
    comptes::OPERATION coche = OPS[1];
    coche.verif.Fixe("X ");
    return Octets(OPS[0]) + Octets(coche);
}

std::string Sur_un_petit_disque(const fs::path& monte) {
    if (!Monte_petit_disque(monte)) return "sans montage";
    const std::vector<comptes::OPERATION>& ops = OPS;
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
    if (s.Fichier("abc.$1") != Octets_coches()) return "compte non sauvé au second F10";
    // Après un F10 manqué, une fin demandée (signal, fenêtre fermée) sauve de nouveau.
    SESSION t;
    t.Ouvre_abc(ops);
    t.avant_lancement = s.avant_lancement;
    t.Touche(F(3));
    t.Touche(F(10));
    t.Touche(bios::ECHAP);
    t.Demande_fin();
    if (int statut = t.Lance(); statut != 0) return "fin demandée : statut " + std::to_string(statut);
    if (t.Fichier("abc.$1") != Octets_coches()) return "compte non sauvé à la fin demandée";
    return "";
}

// Une session sur le disque rempli ; le disque se libère au premier sauvetage manqué.
struct SUR_DISQUE_PLEIN {
    explicit SUR_DISQUE_PLEIN(const fs::path& monte) : disque(pc::Disque(), monte / "lest") {
        s.Ouvre_abc(OPS);
        s.avant_lancement = [monte] { Remplit(monte / "lest"); };
    }
    SESSION s;
    DISQUE_QUI_SE_LIBERE disque;
};

// Ce qui finit la séance, la place faite : F10 une fois l'avis lu, ou une autre demande
// arrivée pendant l'avis (devant l'écran, ou le terminal fermé entre-temps).
enum class SECONDE_FIN { F10, DEVANT_L_ECRAN, SANS_PERSONNE };

// Devant l'écran (SIGTERM, fenêtre fermée), le registre reste avec l'avis et la fin
// suivante sauve.
std::string Fin_devant_l_ecran(const fs::path& monte, SECONDE_FIN seconde) {
    SUR_DISQUE_PLEIN d(monte);
    SESSION& s = d.s;
    s.Touche(F(3));
    s.Demande_fin();
    if (int statut = s.Lance(); statut != -1) return "fini sur " + std::to_string(statut) + " : " + s.simule->rapport_de_fin;
    if (s.Ligne(25).find("faites de la place, puis F10") == std::string::npos) return "ligne 25 : " + s.Ligne(25);
    if (s.Fichier("abc.$1") != Octets(OPS) || s.Existe("abc.$1s")) return "compte changé";
    if (fs::exists(monte / "etat" / "comptes") && !fs::is_empty(monte / "etat" / "comptes")) return "sauvetage tronqué laissé";
    if (seconde == SECONDE_FIN::F10) {
        s.Touche(bios::ECHAP);
        s.Touche(F(10));
    } else {
        s.Demande_fin(seconde == SECONDE_FIN::DEVANT_L_ECRAN);
    }
    if (int statut = s.Lance(); statut != 0) return "seconde fin : statut " + std::to_string(statut);
    if (s.Fichier("abc.$1") != Octets_coches()) return "compte non sauvé à la seconde fin";
    return "";
}

// Pendant Ins : l'opération à moitié tapée revient quand rien n'a pu s'écrire, et la
// saisie continue jusqu'à F10.
std::string Fin_pendant_ins(const fs::path& monte) {
    SUR_DISQUE_PLEIN d(monte);
    SESSION& s = d.s;
    s.Touche(bios::INSER);
    s.Entre("15");
    s.Tape("12");
    s.Demande_fin();
    s.Touche(bios::ECHAP);
    s.Touche(F(10));
    if (int statut = s.Lance(); statut != 0) return "statut " + std::to_string(statut);
    const std::string compte = s.Fichier("abc.$1");
    if (compte.size() != 3 * sizeof(comptes::OPERATION) || compte.find("15/07/98") == std::string::npos)
        return "l'opération ouverte perdue";
    return "";
}

// Terminal fermé : personne ne fera de place devant l'écran, le programme ressaie en
// dormant ; la place faite entre deux essais, il sauve et finit.
std::string Fin_sans_personne(const fs::path& monte) {
    SUR_DISQUE_PLEIN d(monte);
    SESSION& s = d.s;
    s.Touche(F(3));
    s.Demande_fin(false);
    if (int statut = s.Lance(); statut != 0) return "statut " + std::to_string(statut) + " : " + s.simule->rapport_de_fin;
    if (d.disque.echecs != 1) return "sauvetages manqués : " + std::to_string(d.disque.echecs);
    if (s.Fichier("abc.$1") != Octets_coches()) return "compte non sauvé";
    return "";
}

std::string Fins_imposees(const fs::path& monte) {
    if (!Monte_petit_disque(monte)) return "sans montage";
    const std::pair<const char*, std::function<std::string()>> cas[] = {
        {"devant l'écran, puis F10", [&] { return Fin_devant_l_ecran(monte, SECONDE_FIN::F10); }},
        {"devant l'écran, puis une autre fin", [&] { return Fin_devant_l_ecran(monte, SECONDE_FIN::DEVANT_L_ECRAN); }},
        {"devant l'écran, puis le terminal fermé", [&] { return Fin_devant_l_ecran(monte, SECONDE_FIN::SANS_PERSONNE); }},
        {"pendant Ins", [&] { return Fin_pendant_ins(monte); }},
        {"sans personne", [&] { return Fin_sans_personne(monte); }},
    };
    std::string bilan;
    for (const auto& [nom, essai] : cas)
        if (std::string b = essai(); !b.empty()) bilan += std::string(nom) + " : " + b + "\n";
    return bilan;
}

void Dans_un_fils_sur_petit_disque(std::string (*essai)(const fs::path&)) {
    DOSSIER_TEMPORAIRE d;
    fs::create_directory("monte");
    const std::string bilan = Dans_un_fils([&] { return essai(fs::absolute("monte")); });
    if (bilan == "sans montage") GTEST_SKIP() << "pas de montage permis ici (il faut root)";
    EXPECT_EQ(bilan, "");
}

TEST(DisquePlein, SansSauvetageLeRegistreResteOuvertEtF10Ressaie) { Dans_un_fils_sur_petit_disque(Sur_un_petit_disque); }

TEST(DisquePlein, UneFinImposeeSansPlaceNeFinitPasAvantDAvoirSauve) { Dans_un_fils_sur_petit_disque(Fins_imposees); }

}  // namespace
