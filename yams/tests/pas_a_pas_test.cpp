// Le tour de l'ordinateur pas à pas : les mêmes décisions que le tour silencieux, chaque
// réponse montrée sur la ligne des questions et laissée le temps qu'un joueur la lise.
#include "yams/pas_a_pas.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/backends/simule/simule.h"
#include "yams/ordinateur.h"

namespace {

using namespace yams;

// Retient chaque état de la ligne 25 présenté, avec l'instant où il est apparu.
class ENREGISTRE : public pc::simule::SIMULE {
public:
    std::vector<std::pair<std::int64_t, std::string>> lignes;
    void Presente_texte(const pc::ECRAN_TEXTE& ecran) override {
        SIMULE::Presente_texte(ecran);
        std::string l = Ligne(25);
        l = l.substr(0, l.find_last_not_of(' ') + 1);
        if (lignes.empty() || lignes.back().second != l) lignes.emplace_back(Temps_us(), l);
    }
};

PARTIE Partie_semee(std::uint32_t graine) {
    PARTIE p;
    p.joueur = 1;
    p.nb_joueurs = 1;
    p.contre_ordinateur = true;
    p.hasard.Seme(graine);
    Premier_lancer(p);
    p.decompte = Regroupe(p.des);
    return p;
}

TEST(Pas_a_pas, MemesChoixQueLeTourSilencieuxEtChaqueReponseMontree) {
    for (std::uint32_t graine : {1u, 77u, 4242u, 90001u}) {
        ENREGISTRE s;
        PARTIE silencieuse = Partie_semee(graine);
        Tour_ordinateur(silencieuse);
        PARTIE suivie = Partie_semee(graine);
        s.lignes.clear();
        STRATEGIE_ORIGINE origine;
        ASSERT_EQ(pc::simule::Execute(s, [&] { Tour_pas_a_pas(suivie, origine); }), 0);
        EXPECT_EQ(suivie.des, silencieuse.des) << graine;
        EXPECT_EQ(suivie.case_jouee, silencieuse.case_jouee) << graine;

        // Une question « combien » par relance faite, plus celle où il s'arrête (sauf au 3e lancer).
        int combien = 0, lesquels = 0;
        for (std::size_t k = 0; k < s.lignes.size(); ++k) {
            const std::string& l = s.lignes[k].second;
            const std::int64_t duree = (k + 1 < s.lignes.size() ? s.lignes[k + 1].first : s.Temps_us()) - s.lignes[k].first;
            if (l.rfind(" COMBIEN DE DES RELANCEZ-VOUS? ", 0) == 0 && l.size() > 31) {
                ++combien;
                EXPECT_GE(duree, 500000) << l;
            }
            if (l.rfind(" LESQUELS ", 0) == 0 && l.size() > 22) ++lesquels;
        }
        const int relances = suivie.nb_lancers - 1;
        EXPECT_EQ(combien, relances + (suivie.nb_lancers < NB_LANCERS_MAX)) << graine;
        EXPECT_LE(lesquels, relances);
        const std::string fin = std::string(" OU PLACER LE RESULTAT? ") + Lettre_rang(suivie.case_jouee);
        ASSERT_FALSE(s.lignes.empty());
        EXPECT_EQ(s.lignes.back().second.substr(0, fin.size()), fin) << s.lignes.back().second;
        EXPECT_GT(s.lignes.back().second.size(), fin.size() + 2);  // le nom du rang suit la lettre
    }
}

}  // namespace
