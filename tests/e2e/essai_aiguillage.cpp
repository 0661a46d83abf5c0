// Programme d'essai de l'aiguillage des pilotes : un écran texte, le graphique sur « g »
// (un rectangle rouge clair), retour au texte sur « t » ; chaque mot du clavier reçu est
// écrit, un par ligne, dans le fichier donné en argument. Échap termine avec le statut 3,
// et fermer la fenêtre fait comme Échap.
#include <cstdio>

#include "pc/texte/bios.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/programme/demarrage.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/fermeture.h"
#include "pc/graphique/graphique.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace {

std::FILE* journal = nullptr;

void Note(const char* texte) {
    std::fputs(texte, journal);
    std::fflush(journal);
}

void Ecran_texte() {
    pc::Mode_texte_couleur(false);
    pc::Ecran().memoire[0] = 0xDB;  // █ jaune sur bleu, en haut à gauche
    pc::Ecran().memoire[1] = 0x1E;
    pc::Va_xy(3, 1);
    pc::Ecrit_console(pc::Cp437("Mode texte : g graphique, t texte, Échap fin"));
}

void Graphique() {
    int pilote = pc::DETECT, mode = 0;
    pc::initgraph(&pilote, &mode, "");
    if (pc::graphresult() != pc::grOk) {
        Note("graphique impossible\n");
        return;
    }
    pc::setfillstyle(pc::SOLID_FILL, pc::LIGHTRED);
    pc::bar(100, 100, 299, 199);
    Note("graphique ouvert\n");
}

}  // namespace

int main(int argc, char** argv) {
    pc::Demarre("essai_aiguillage");
    journal = std::fopen(argc > 1 ? argv[1] : "/dev/null", "w");
    if (!journal) pc::Termine(2);
    pc::Fermeture_par_touches({pc::bios::ECHAP}, 4);
    Ecran_texte();
    Note("pret\n");
    for (;;) {
        std::uint16_t mot = pc::Bios_lit_clavier();
        char ligne[16];
        std::snprintf(ligne, sizeof ligne, "%04X\n", mot);
        Note(ligne);
        if (mot == pc::bios::ECHAP) break;
        if ((mot & 0xFF) == 'g') Graphique();
        if ((mot & 0xFF) == 't') {
            pc::closegraph();
            Ecran_texte();
            Note("texte\n");
        }
    }
    Note("fin\n");
    pc::Termine(3);
}
