// Déroule un programme sur le pilote simulé, ses touches données étape par étape, et garde
// chaque page montrée : le film que rejouent le projet et la référence ncurses.
//
//     enregistre_film comptes|yams|biorythme FILM     (comptes : banc.bib et banc.$1 ici)
//
// Écrit ensuite le nom de chaque étape, un par ligne.
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "banc/film.h"
#include "biorythme/biorythme.h"
#include "comptes/registre/commandes.h"
#include "pc/backends/simule/simule.h"
#include "pc/texte/bios.h"
#include "pc/texte/ecran_texte.h"
#include "pc/texte/touches_bios.h"
#include "yams/deroulement.h"

namespace {

namespace b = pc::bios;

struct PAS {
    const char* nom;
    std::vector<std::uint16_t> touches;  // vide : redessin complet
};

std::vector<std::uint16_t> Texte(const char* t) {
    std::vector<std::uint16_t> mots;
    for (const char* c = t; *c; ++c) mots.push_back(b::Caractere(static_cast<std::uint8_t>(*c)));
    return mots;
}

// Une session ordinaire : ouvrir le compte de 40 opérations, s'y promener, ouvrir et fermer
// une ligne, effacer une opération.
std::vector<PAS> Session_comptes() {
    std::vector<std::uint16_t> usager = Texte("banc");
    usager.push_back(b::ENTREE);
    return {
        {"compte ouvert", usager}, {"redessin complet", {}},
        {"Début", {b::DEBUT}},     {"Bas", {b::BAS}},
        {"PgDn", {b::PAGE_BAS}},   {"PgDn (défile)", {b::PAGE_BAS}},
        {"PgUp", {b::PAGE_HAUT}},  {"PgUp (défile)", {b::PAGE_HAUT}},
        {"Ins (ouvre une ligne)", {b::INSER}}, {"une case", Texte("1")},
        {"Échap (referme la ligne)", {b::ECHAP}}, {"Suppr", {b::SUPPR}},
        {"O (ferme une ligne)", Texte("o")},
    };
}

std::vector<PAS> Session_yams() {
    return {{"feuille", {b::ESPACE}}, {"un joueur", Texte("1")}, {"contre moi : non", Texte("n")},
            {"nom", Texte("ZOE\r")}};
}

std::vector<PAS> Session_biorythme() {
    return {{"une case", Texte("0")}, {"date de naissance", Texte("1/01/1950\r")}, {"date d'examen", Texte("01/01/1990\r")}};
}

class ENREGISTREUR : public pc::simule::SIMULE {
public:
    explicit ENREGISTREUR(std::vector<PAS> pas) : a_venir(pas.begin(), pas.end()) {
        etapes.push_back({"premier écran", false, {}});
        graphique_possible = false;
    }

    void Presente_texte(const pc::ECRAN_TEXTE& e) override {
        SIMULE::Presente_texte(e);
        etapes.back().images.push_back(Image(e));
    }

    // Le programme attend une touche et le script est vide : l'étape suivante commence.
    void Attend_entree(std::int64_t delai_us) override {
        while (delai_us < 0 && Script_vide() && !a_venir.empty()) {
            PAS p = a_venir.front();
            a_venir.pop_front();
            etapes.push_back({p.nom, p.touches.empty(), {}});
            if (p.touches.empty()) {
                etapes.back().images.push_back(Image(pc::Ecran()));
                continue;
            }
            for (std::uint16_t mot : p.touches) Touche(mot);
        }
        SIMULE::Attend_entree(delai_us);
    }

    std::vector<banc::ETAPE> etapes;

private:
    static banc::IMAGE Image(const pc::ECRAN_TEXTE& e) {
        banc::IMAGE i;
        std::memcpy(i.cases.data(), e.memoire.data() + e.page_affichee * pc::TAILLE_PAGE, i.cases.size());
        const pc::POSITION_CURSEUR p = e.curseur[e.page_affichee];
        i.ligne = p.ligne;
        i.colonne = p.colonne;
        i.curseur_visible = pc::Curseur_visible(e) && p.ligne < pc::LIGNES_AFFICHEES;
        i.curseur_grand = e.fin_curseur - e.debut_curseur >= 3;
        return i;
    }

    std::deque<PAS> a_venir;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : enregistre_film comptes|yams|biorythme FILM\n");
        return 2;
    }
    const std::string programme = argv[1];
    std::vector<PAS> pas = programme == "comptes" ? Session_comptes()
                           : programme == "yams"  ? Session_yams()
                                                  : Session_biorythme();
    ENREGISTREUR s(pas);
    s.Fixe_instant({1998, 7, 14, 2, 10LL * 3600 * 1000000});
    pc::simule::Execute(s, programme == "comptes" ? comptes::Comptes
                           : programme == "yams"  ? yams::Joue_yams
                                                  : biorythme::Lance_biorythme);
    if (!banc::Ecrit_film(argv[2], s.etapes)) {
        std::perror(argv[2]);
        return 1;
    }
    for (const banc::ETAPE& e : s.etapes) std::printf("%s\n", e.nom.c_str());  // pour banc.py
    return 0;
}
