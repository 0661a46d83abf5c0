// Des parties de yams entières menées par des touches quelconques : le programme ne finit
// que par sa propre sortie, et la feuille ne tient que des points permis par les règles.
#include <string>

#include "ecran/ecran.h"
#include "outils_fuzz.h"
#include "pc/backends/simule/simule.h"
#include "pc/programme/programme.h"
#include "yams/deroulement.h"
#include "yams/dialogues.h"
#include "yams/partie.h"
#include "yams/regles.h"

namespace {

using namespace yams;

// Points qu'une case jouée peut tenir, 0 (vide) et -1 (barrée) comptant toujours.
bool Permis(int rang, int v) {
    if (v == 0 || v == -1) return true;
    if (rang <= SIX) return v % rang == 0 && v / rang >= 1 && v / rang <= 5;
    switch (rang) {
        case BRELAN: case CARRE: case CHANCE: return v >= 5 && v <= 30;
        case FULL: return v == 25;
        case MINI: return v == 30;
        case MAXI: return v == 40;
        case YAM: return v >= 50 && (v - 50) % 100 == 0;
        default: return false;
    }
}

void Verifie_feuille(const PARTIE& p) {
    ATTENDU(p.nb_joueurs >= 0 && p.nb_joueurs <= NB_JOUEURS_MAX - 1, "%d joueurs", p.nb_joueurs);
    for (int face : p.des) ATTENDU(face <= 6, "dé %d", face);  // 0 : pas encore lancé
    for (int j = 1; j <= NB_JOUEURS_MAX; ++j) {
        const FEUILLE& f = p.feuille;
        if (j > p.nb_joueurs) {
            for (int rang = AS; rang <= GRAND_TOTAL; ++rang) ATTENDU(f(rang, j) == 0, "colonne %d hors jeu", j);
            continue;
        }
        int haut = 0, bas = 0;
        for (int rang = AS; rang <= DERNIER_RANG_JOUE; ++rang) {
            ATTENDU(Permis(rang, f(rang, j)), "joueur %d, rang %d : %d", j, rang, f(rang, j));
            (rang <= SIX ? haut : bas) += f(rang, j) > 0 ? f(rang, j) : 0;
        }
        // Les totaux suivent chaque case marquée ; une colonne sans aucune marque n'en a pas.
        if (f(GRAND_TOTAL, j) == 0 && haut + bas == 0) continue;
        const int bonus = haut > 62 ? 35 : 0;
        ATTENDU(f(TOTAL_DU_HAUT, j) == haut && f(BONUS_DU_HAUT, j) == bonus && f(TOTAL_DU_BAS, j) == bas &&
                    f(GRAND_TOTAL, j) == haut + bonus + bas,
                "joueur %d : totaux %d %d %d %d", j, f(TOTAL_DU_HAUT, j), f(BONUS_DU_HAUT, j), f(TOTAL_DU_BAS, j),
                f(GRAND_TOTAL, j));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    pc::simule::SIMULE s;
    // L'heure sème les dés : elle vient aussi de l'entrée.
    fuzz::LECTEUR l(donnees, taille);
    const std::uint32_t secondes = l.Mot() % 86400u;
    s.Fixe_instant({1998, 7, 14, 2, std::int64_t{secondes} * 1000000});
    while (!l.Fini()) s.Touche(fuzz::Touche(l.Octet()));
    PARTIE partie;
    const int statut = pc::simule::Execute(s, [&] {
        ecran::Couleurs(11, 0);
        do Joue_partie(partie);
        while (Demande_rejouer());
        pc::Termine(0);
    });
    ATTENDU(statut == 0 || statut == -1, "statut %d", statut);
    Verifie_feuille(partie);
    return 0;
}
