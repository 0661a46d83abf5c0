// Programme d'essai du pilote terminal : quelques cases en couleurs, puis chaque TOUCHE lue
// écrite à l'écran et, une par ligne, dans le fichier donné en argument. « q » termine,
// « e » finit sur un message d'erreur et le statut 3, « ! » plante. Avec --scrute, chaque
// touche est d'abord attendue en scrutant le clavier, comme une boucle de jeu.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "ecran/ecran.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/programme/demarrage.h"
#include "pc/programme/programme.h"

int main(int argc, char** argv) {
    pc::Demarre("essai_touches");
    std::ofstream journal(argc > 1 ? argv[1] : "/dev/null");
    const bool scrute = argc > 2 && std::strcmp(argv[2], "--scrute") == 0;
    ecran::Ecrit_xy(1, 1, pc::Cp437("Essai ╔═╗ é"), 0x1E);        // jaune sur bleu
    ecran::Ecrit_xy(1, 2, pc::Cp437("clignote"), 0xC1);            // bleu sur rouge, clignotant
    ecran::Ecrit_xy(80, 25, pc::Cp437("☺"), 0x2F);                  // blanc sur vert, dernière case
    ecran::Ecrit_xy(1, 3, pc::Cp437("Tapez des touches, q pour finir."), 0x07);
    ecran::Place_curseur(1, 5);
    ecran::Curseur(true);
    for (;;) {
        while (scrute && !pc::Touche_frappee()) {
        }
        ecran::TOUCHE t = ecran::Lit_touche();
        journal << static_cast<int>(t) << std::endl;
        char texte[32];
        std::snprintf(texte, sizeof texte, "TOUCHE %3d", t);
        ecran::Ecrit_xy(1, 4, texte, 0x0F);
        ecran::Ecrit_xy(1, 6, ecran::Inser_actif(true) ? "Inser actif " : "Remplacement", 0x07);
        if (t == 'q') break;
        if (t == 'e') {
            pc::Ecrit_sortie_standard(pc::Cp437("Erreur d'essai é\r\n"));
            pc::Termine(3);
        }
        if (t == '!') std::raise(SIGSEGV);
    }
    pc::Termine(0);
}
