#include "yams/pas_a_pas.h"

#include <algorithm>
#include <string>

#include "pc/texte/console.h"
#include "yams/affichage.h"
#include "yams/clavier.h"

namespace yams {
namespace {

// Indexed by rank; ranks start at 1, hence the empty entry.
constexpr const char* NOMS_RANGS[] = {"",     "AS",   "DEUX", "TROIS", "QUATRE", "CINQ", "SIX",
                                      "BRELAN", "CARRE", "FULL", "MINI", "MAXI", "YAM", "CHANCE"};

void Montre_lesquels(const RELANCE& relance, int combien) {
    Efface_ligne(25);
    pc::Ecrit_console(" LESQUELS ");
    pc::Ecrit_console(combien);
    pc::Ecrit_console(" RELANCER ? ");
    for (int i = 0; i < NB_DES; ++i)
        if (relance[i]) pc::Ecrit_console(std::string{' ', static_cast<char>('1' + i)});
    pc::Attend_ms(PAUSE_MS);
}

}  // namespace

// FULL (9) gives '9', MINI (10) gives 'A' and CHANCE (13) gives 'D'.
char Lettre_rang(int rang) { return static_cast<char>(rang <= 9 ? '0' + rang : 'A' + rang - MINI); }

void Tour_pas_a_pas(PARTIE& partie, STRATEGIE& strategie) {
    strategie.Debut_tour(partie);
    do {
        const RELANCE relance = strategie.Relance(partie);
        const int combien = static_cast<int>(std::count(relance.begin(), relance.end(), true));
        Efface_ligne(25);
        pc::Ecrit_console(" COMBIEN DE DES RELANCEZ-VOUS? ");
        Accuse_reception(static_cast<std::uint8_t>('0' + combien));
        // The 0 is shown before the loop ends, as an answer like the others.
        if (combien == 0) break;
        // With all five dice rerolled there is nothing left to name.
        if (combien < NB_DES) Montre_lesquels(relance, combien);
        partie.relance = relance;
        Lance_des(partie);
        // The strategy may read decompte, so it must follow the new dice before the next question.
        partie.decompte = Regroupe(partie.des);
    } while (partie.nb_lancers != NB_LANCERS_MAX);
    partie.case_jouee = strategie.Rang(partie);
    Efface_ligne(25);
    pc::Ecrit_console(" OU PLACER LE RESULTAT? ");
    pc::Ecrit_console(std::string{Lettre_rang(partie.case_jouee), ' ', ' '} + NOMS_RANGS[partie.case_jouee]);
    pc::Attend_ms(PAUSE_MS);
}

}  // namespace yams
