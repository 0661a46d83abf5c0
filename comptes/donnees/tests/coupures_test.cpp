// Le programme tué d'un SIGKILL à des instants au hasard pendant ses sauvegardes, ou le
// courant coupé à chaque instant de l'une d'elles : chaque fichier reste une version
// entière, l'ancienne ou la nouvelle, et le démarrage suivant marche.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "comptes/tests/essais_comptes.h"
#include "pc/tests/disque_journal.h"
#include "pc/tests/disque_piege.h"

namespace {

using namespace comptes;
using essais::Contenu;
using essais::Ecrit_fichier;

constexpr int TOURS_MAX = 400;
constexpr auto DUREE_MAX = std::chrono::seconds(15);

struct VERSION {
    std::string compte;
    std::string noms;
};

std::vector<VERSION> Versions() {
    std::vector<VERSION> v;
    const int tailles[] = {100, 600, 250, 450};
    for (int k = 0; k < 4; ++k) {
        VERSION version;
        version.compte = essais::Compte(tailles[k], std::to_string(90 + k));
        for (int n = 0; n <= k; ++n) version.noms += essais::Nom_enregistre("Cpt" + std::to_string(k) + std::to_string(n));
        v.push_back(version);
    }
    return v;
}

// Le fils sauve sans fin les versions l'une après l'autre, comme F1 et F10.
[[noreturn]] void Sauve_sans_fin(const std::vector<VERSION>& versions) {
    for (std::size_t k = 0;; k = (k + 1) % versions.size()) {
        const std::string& c = versions[k].compte;
        registre.nombre = static_cast<std::int16_t>(c.size() / TAILLE_OPERATION);
        std::memcpy(&Operation(1), c.data(), c.size());
        Sauve_compte();
        liste.nb_comptes = static_cast<std::int16_t>(versions[k].noms.size() / 9);
        for (int n = 0; n < liste.nb_comptes; ++n)
            liste.noms[static_cast<std::size_t>(n)] = versions[k].noms.substr(static_cast<std::size_t>(n) * 9 + 1, 5);
        Ecrit_noms();
    }
}

TEST(Coupures, TueAuHasardPendantLesSauvegardesChaqueFichierResteEntier) {
    essais::SEANCE s("ABC");
    const std::vector<VERSION> versions = Versions();
    std::set<std::string> comptes_possibles, noms_possibles;
    for (const VERSION& v : versions) {
        comptes_possibles.insert(v.compte);
        noms_possibles.insert(v.noms);
    }
    Ecrit_fichier("ABC.$1", versions[0].compte);
    Ecrit_fichier("ABC.bib", versions[0].noms);
    std::mt19937 hasard{std::random_device{}()};
    std::uniform_int_distribution<int> attente_us(0, 4000);
    const auto debut = std::chrono::steady_clock::now();
    int tours = 0, en_pleine_sauvegarde = 0;
    while (tours < TOURS_MAX && std::chrono::steady_clock::now() - debut < DUREE_MAX) {
        ++tours;
        const pid_t fils = fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) Sauve_sans_fin(versions);
        std::this_thread::sleep_for(std::chrono::microseconds(attente_us(hasard)));
        kill(fils, SIGKILL);
        int etat = 0;
        waitpid(fils, &etat, 0);
        ASSERT_TRUE(WIFSIGNALED(etat)) << "le fils a fini seul : " << etat;
        ASSERT_TRUE(comptes_possibles.count(Contenu("ABC.$1"))) << "tour " << tours;
        if (std::filesystem::exists("ABC.$1s")) {
            ASSERT_TRUE(comptes_possibles.count(Contenu("ABC.$1s"))) << "tour " << tours;
        }
        ASSERT_TRUE(noms_possibles.count(Contenu("ABC.bib"))) << "tour " << tours;
        const auto noms = essais::Fichiers_du_dossier();
        if (std::any_of(noms.begin(), noms.end(), [](const std::string& n) { return n.ends_with(".provisoire"); }))
            ++en_pleine_sauvegarde;
    }
    RecordProperty("tours", tours);
    RecordProperty("en_pleine_sauvegarde", en_pleine_sauvegarde);
    EXPECT_GE(tours, 100);
    EXPECT_GT(en_pleine_sauvegarde, 0) << "aucun SIGKILL n'est tombé pendant une écriture";
    // Le démarrage suivant : noms et compte se lisent, la sauvegarde suivante jette
    // les provisoires des processus tués.
    EXPECT_EQ(s.Execute([] {
        Lit_noms();
        Charge_compte(1);
        Sauve_compte();
        Ecrit_noms();
    }), 0) << s.simule.rapport_de_fin;
    EXPECT_TRUE(comptes_possibles.count(Contenu("ABC.$1")));
    EXPECT_EQ(essais::Fichiers_du_dossier(), (std::vector<std::string>{"ABC.$1", "ABC.$1s", "ABC.bib"}));
}

void Met_en_registre(const VERSION& v) {
    registre.nombre = static_cast<std::int16_t>(v.compte.size() / TAILLE_OPERATION);
    std::memcpy(&Operation(1), v.compte.data(), v.compte.size());
    liste.nb_comptes = static_cast<std::int16_t>(v.noms.size() / 9);
    for (int n = 0; n < liste.nb_comptes; ++n)
        liste.noms[static_cast<std::size_t>(n)] = v.noms.substr(static_cast<std::size_t>(n) * 9 + 1, 5);
}

// Le courant coupé avant chaque écriture, mise sur disque ou changement de nom d'une
// sauvegarde du compte puis des noms, et chaque fois de plusieurs façons dont le disque a pu
// la garder (disque_journal.h) : compte, copie et noms sont des versions entières ; la copie
// n'est jamais le nouveau compte, et un nouveau compte vient avec la copie de l'ancien ; ce
// qui est dit sauvé le reste ; le démarrage suivant lit tout, sauve, et ne laisse aucun
// provisoire.
TEST(Coupures, LeCourantCoupeAChaqueInstantDUneSauvegardeNeLaisseQueDesVersionsEntieres) {
    const std::vector<VERSION> versions = Versions();
    const VERSION &ancienne = versions[0], &nouvelle = versions[1];
    const std::string ancienne_copie = essais::Compte(3, "93");
    const unsigned graine = std::random_device{}();
    std::mt19937 hasard{graine};
    int coupures = 0, demarrages = 0;
    for (bool sans_echange : {false, true})
    for (bool copie : {true, false}) {
        SCOPED_TRACE(std::string(copie ? "avec" : "sans") + " copie de secours, " +
                     (sans_echange ? "sans échange de noms" : "par échange de noms") + ", graine " + std::to_string(graine));
        std::vector<std::map<std::string, std::string>> etats;
        {
            essais::SEANCE s("ABC");
            Ecrit_fichier("ABC.$1", ancienne.compte);
            Ecrit_fichier("ABC.bib", ancienne.noms);
            if (copie) Ecrit_fichier("ABC.$1s", ancienne_copie);
            essais::DISQUE_JOURNAL journal(pc::Disque());
            essais::DISQUE_PIEGE piege(journal);
            piege.sans_echange = sans_echange;
            ASSERT_EQ(s.Execute([&] {
                Charge_compte(1);
                Met_en_registre(nouvelle);
                Sauve_compte();
                Ecrit_noms();
            }), 0) << s.simule.rapport_de_fin;
            ASSERT_GT(journal.evenements.size(), 8u);
            // Sauvegarde dite faite : elle survit à la coupure qui suit.
            for (int façon = 0; façon < 20; ++façon) {
                const auto apres = journal.Apres_coupure(journal.evenements.size(), hasard);
                ASSERT_EQ(apres.count("ABC.$1"), 1u);
                EXPECT_EQ(apres.at("ABC.$1"), nouvelle.compte);
                EXPECT_EQ(apres.count("ABC.$1s") ? apres.at("ABC.$1s") : "", ancienne.compte);
                EXPECT_EQ(apres.count("ABC.bib") ? apres.at("ABC.bib") : "", nouvelle.noms);
            }
            for (std::size_t k = 0; k <= journal.evenements.size(); ++k)
                for (int façon = 0; façon < 50; ++façon) etats.push_back(journal.Apres_coupure(k, hasard));
        }
        for (const auto& fichiers : etats) {
            ++coupures;
            auto contenu = [&](const char* nom) { return fichiers.count(nom) ? fichiers.at(nom) : std::string("(absent)"); };
            const std::string compte = contenu("ABC.$1"), secours = contenu("ABC.$1s"), noms = contenu("ABC.bib");
            ASSERT_TRUE(compte == ancienne.compte || compte == nouvelle.compte) << "coupure " << coupures;
            ASSERT_TRUE(noms == ancienne.noms || noms == nouvelle.noms) << "coupure " << coupures;
            ASSERT_TRUE(secours == ancienne.compte || secours == (copie ? ancienne_copie : "(absent)"))
                << "coupure " << coupures << ", copie de " << secours.size() << " octets";
            if (compte == nouvelle.compte) {
                ASSERT_EQ(secours, ancienne.compte) << "coupure " << coupures;
            }
        }
        // Le démarrage d'après, sur une coupure sur dix (toutes se ressemblent beaucoup).
        for (std::size_t i = 0; i < etats.size(); i += 10) {
            essais::SEANCE s("ABC");
            for (const auto& [nom, octets] : etats[i]) Ecrit_fichier(nom, octets);
            ASSERT_EQ(s.Execute([] {
                Lit_noms();
                Charge_compte(1);
                Sauve_compte();
                Ecrit_noms();
            }), 0) << "coupure " << i << " : " << s.simule.rapport_de_fin;
            for (const std::string& nom : essais::Fichiers_du_dossier())
                ASSERT_FALSE(nom.ends_with(".provisoire")) << "coupure " << i << " : " << nom;
            ++demarrages;
        }
    }
    RecordProperty("coupures", coupures);
    RecordProperty("demarrages", demarrages);
}

// Deux programmes qui sauvent le même compte au même moment (sans verrou, comme
// là où il ne peut être posé) : chacun a son provisoire, le fichier est toujours
// l'une des versions entières, jamais un mélange des deux.
TEST(Coupures, DeuxSauvegardesSimultaneesNeSeMelangentJamais) {
    essais::SEANCE s("ABC");
    const std::vector<VERSION> versions = Versions();
    Ecrit_fichier("ABC.$1", versions[0].compte);
    constexpr int SAUVEGARDES = 150;
    pid_t fils[2];
    for (int f = 0; f < 2; ++f) {
        fils[f] = fork();
        ASSERT_GE(fils[f], 0);
        if (fils[f] != 0) continue;
        const std::string& c = versions[static_cast<std::size_t>(f + 1)].compte;
        registre.nombre = static_cast<std::int16_t>(c.size() / TAILLE_OPERATION);
        std::memcpy(&Operation(1), c.data(), c.size());
        for (int k = 0; k < SAUVEGARDES; ++k) Sauve_compte();
        _exit(0);
    }
    const std::set<std::string> possibles = {versions[0].compte, versions[1].compte, versions[2].compte};
    int releves = 0;
    for (int vivants = 2; vivants > 0;) {
        ASSERT_TRUE(possibles.count(Contenu("ABC.$1"))) << "relevé " << releves;
        ++releves;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        int etat = 0;
        for (pid_t& f : fils)
            if (f > 0 && waitpid(f, &etat, WNOHANG) == f) {
                EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
                f = 0;
                --vivants;
            }
    }
    EXPECT_TRUE(possibles.count(Contenu("ABC.$1")));
    EXPECT_TRUE(possibles.count(Contenu("ABC.$1s")));
    const auto noms = essais::Fichiers_du_dossier();
    EXPECT_EQ(noms, (std::vector<std::string>{"ABC.$1", "ABC.$1s"}));
}

}  // namespace
