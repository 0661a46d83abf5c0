// La table de l'expert contre une énumération brute des lancers, dés rangés, sur des fins
// de partie : la feuille elle-même sert d'état et les règles du jeu comptent les points.
#include "yams/table_expert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "yams/cache_expert.h"

namespace {

using namespace yams;

// Espérance des points encore à marquer d'une feuille, par tous les lancers possibles.
class BRUTE {
public:
    double Valeur(const FEUILLE& f) {
        const std::vector<int> cle = Cle(f);
        if (auto it = valeurs.find(cle); it != valeurs.end()) return it->second;
        if (auto it = en_cours.find(cle); it != en_cours.end()) return it->second;  // un Yam de plus
        // La feuille se retrouve elle-même après un Yam de plus : point fixe par itération.
        en_cours[cle] = 0;
        double v = 0;
        for (int n = 0; n < 60; ++n) {
            const double suivante = Tour(f);
            const bool stable = std::abs(suivante - v) < 1e-9;
            en_cours[cle] = v = suivante;
            if (stable) break;
        }
        en_cours.erase(cle);
        return valeurs[cle] = v;
    }

private:
    std::map<std::vector<int>, double> valeurs, en_cours;

    static std::vector<int> Cle(const FEUILLE& f) {
        std::vector<int> cle;
        // Une case du bas remplie ne change plus rien à venir, quels que soient ses points.
        for (int rang = AS; rang <= CHANCE; ++rang) {
            const int c = f(rang, 1);
            cle.push_back(rang <= SIX ? c : rang == YAM ? (c > 0 ? 50 : c) : c != 0);
        }
        return cle;
    }

    static int Total(FEUILLE f) {
        Calcule_totaux(f, 1);
        return f(GRAND_TOTAL, 1);
    }

    double Place(const FEUILLE& f, const DES& des) {
        double meilleur = -1e9;
        for (int rang = AS; rang <= CHANCE; ++rang) {
            if (!Case_libre(f, rang, 1)) continue;
            FEUILLE g = f;
            Marque(g, Regroupe(des), rang, 1);
            if (rang == YAM && f(YAM, 1) > 0 && g(YAM, 1) < 0) continue;  // l'expert ne barre pas un Yam acquis
            const double v = Total(g) - Total(f) + (Partie_finie(g, 1) ? 0 : Valeur(g));
            meilleur = std::max(meilleur, v);
        }
        return meilleur;
    }

    // Avec encore `restants` lancers : garder tout, ou relancer chaque sous-ensemble rangé.
    double Meilleur(const FEUILLE& f, DES des, int restants, std::map<std::pair<DES, int>, double>& memo) {
        std::sort(des.begin(), des.end());
        if (restants == 0) return Place(f, des);
        if (auto it = memo.find({des, restants}); it != memo.end()) return it->second;
        double meilleur = -1e9;
        for (int masque = 0; masque < 32; ++masque) {
            std::vector<int> relances;
            for (int i = 0; i < NB_DES; ++i)
                if (masque & (1 << i)) relances.push_back(i);
            const int issues = static_cast<int>(std::pow(6, relances.size()));
            double somme = 0;
            for (int issue = 0; issue < issues; ++issue) {
                DES d = des;
                for (int k = 0, reste = issue; k < static_cast<int>(relances.size()); ++k, reste /= 6)
                    d[relances[k]] = static_cast<std::uint8_t>(reste % 6 + 1);
                somme += Meilleur(f, d, restants - 1, memo);
            }
            meilleur = std::max(meilleur, somme / issues);
        }
        return memo[{des, restants}] = meilleur;
    }

    double Tour(const FEUILLE& f) {
        std::map<std::pair<DES, int>, double> memo;
        double somme = 0;
        for (int issue = 0; issue < 7776; ++issue) {
            DES d;
            for (int k = 0, reste = issue; k < NB_DES; ++k, reste /= 6) d[k] = static_cast<std::uint8_t>(reste % 6 + 1);
            somme += Meilleur(f, d, 2, memo);
        }
        return somme / 7776;
    }
};

struct FIN_DE_PARTIE {
    const char* nom;
    std::vector<std::pair<int, int>> cases;  // rang, contenu ; les autres rangs sont barrés
};

class Table_expert_ : public testing::TestWithParam<FIN_DE_PARTIE> {};

TEST_P(Table_expert_, EsperanceEgaleALEnumeration) {
    FEUILLE f;
    for (int rang = AS; rang <= CHANCE; ++rang) f(rang, 1) = -1;
    for (auto [rang, contenu] : GetParam().cases) f(rang, 1) = static_cast<std::int16_t>(contenu);
    const expert::ETAT e = expert::Etat_de(f, 1);
    expert::TABLE table;
    expert::Calcule_au_dessus(table, e.remplis);
    EXPECT_NEAR(table.Valeur(e), BRUTE().Valeur(f), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Expert, Table_expert_,
    testing::Values(FIN_DE_PARTIE{"chance", {{CHANCE, 0}}}, FIN_DE_PARTIE{"yam", {{YAM, 0}}},
                    // 45 en haut : trois six donnent le bonus de 35
                    FIN_DE_PARTIE{"six_bonus", {{AS, 3}, {DEUX, 6}, {TROIS, 9}, {QUATRE, 12}, {CINQ, 15}, {SIX, 0}}},
                    FIN_DE_PARTIE{"full_maxi", {{FULL, 0}, {MAXI, 0}}},
                    FIN_DE_PARTIE{"yam_acquis_carre", {{YAM, 50}, {CARRE, 0}}},
                    FIN_DE_PARTIE{"six_yam", {{AS, 3}, {DEUX, 6}, {TROIS, 9}, {QUATRE, 12}, {CINQ, 15}, {SIX, 0}, {YAM, 0}}}),
    [](const testing::TestParamInfo<FIN_DE_PARTIE>& info) { return std::string(info.param.nom); });

// Une table se relit telle qu'écrite ; abîmée d'un octet, elle est refusée.
TEST(Cache_expert, RelueEntiereRefuseeAbimee) {
    expert::TABLE table;
    for (int i = 0; i < expert::NB_ETATS; i += 997) table.valeurs[i] = static_cast<float>(i) / 7;
    const std::string contenu = expert::Serialise(table);
    expert::TABLE relue;
    ASSERT_TRUE(expert::Deserialise(contenu, relue));
    EXPECT_EQ(relue.valeurs, table.valeurs);
    for (std::size_t position : {std::size_t{3}, contenu.size() / 2, contenu.size() - 1}) {
        std::string abime = contenu;
        abime[position] ^= 0x10;
        expert::TABLE refusee;
        EXPECT_FALSE(expert::Deserialise(abime, refusee)) << position;
        EXPECT_EQ(refusee.valeurs[997], 0.0f);
    }
    EXPECT_FALSE(expert::Deserialise(contenu.substr(0, contenu.size() - 4), relue));
}

}  // namespace
