// Rejoue un film par le pilote terminal du projet, celui des programmes : chaque page passe
// par Presente_texte ; une marque suit chaque étape sur la sortie.
//
//     rejoue_projet FILM [--demarrage | --pas-a-pas]
//
// --demarrage : la première étape, puis attend une touche ; --pas-a-pas : une touche après
// chaque étape, sans marque (pour un essai qui relit l'écran d'un vrai terminal).
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "banc/film.h"
#include "pc/backend.h"
#include "pc/texte/bios.h"
#include "pc/programme/demarrage.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/programme.h"

namespace {

void Montre(const banc::IMAGE& i) {
    pc::ECRAN_TEXTE& e = pc::Ecran();
    std::memcpy(e.memoire.data(), i.cases.data(), i.cases.size());
    e.page_affichee = 0;
    e.curseur[0] = {static_cast<std::uint8_t>(i.colonne), static_cast<std::uint8_t>(i.ligne)};
    // Lignes de balayage : hors de la case pour le cacher, 0..7 en grand, 6..7 en petit.
    e.debut_curseur = i.curseur_visible ? (i.curseur_grand ? 0 : 6) : 15;
    e.fin_curseur = i.curseur_visible ? 7 : 15;
    pc::Backend().Presente_texte(e);
}

void Marque_fin() { [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, banc::FIN_ETAPE, sizeof banc::FIN_ETAPE - 1); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<banc::ETAPE> etapes;
    if (argc < 2 || !banc::Lit_film(argv[1], etapes)) {
        std::fprintf(stderr, "usage : rejoue_projet FILM [--demarrage]\n");
        return 2;
    }
    const bool demarrage = argc > 2 && std::strcmp(argv[2], "--demarrage") == 0;
    const bool pas_a_pas = argc > 2 && std::strcmp(argv[2], "--pas-a-pas") == 0;
    pc::Demarre("rejoue_projet");
    for (const banc::ETAPE& etape : etapes) {
        if (etape.redessin) {
            // Comme un terminal redimensionné : le pilote redessine tout.
            raise(SIGWINCH);
            pc::Backend().Attend_entree(0);
        } else {
            for (const banc::IMAGE& i : etape.images) Montre(i);
        }
        if (pas_a_pas) {
            pc::Bios_lit_clavier();
            continue;
        }
        Marque_fin();
        if (demarrage) {
            pc::Bios_lit_clavier();
            break;
        }
    }
    pc::Termine(0);
}
