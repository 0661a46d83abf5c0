/*
 * Asks the players everything the game needs and stores the answers in PARTIE: number and names at
 * the start, then dice to reroll and cell to fill on each human turn. Questions appear on row 25,
 * except the names on row 24, and each is repeated until its answer is acceptable. Demande_combien
 * calls Demande_lesquels, which sets the relance flags that must be ready before Lance_des.
 */
#include "yams/dialogues.h"

#include <string>

#include "pc/texte/console.h"
#include "pc/programme/programme.h"
#include "yams/affichage.h"
#include "yams/clavier.h"

namespace yams {
namespace {

constexpr const char* NOM_ORDINATEUR = "IBM PC";

// Anything else counts as no, which is enough because Demande_oui_non lets through only O and N in
// either case.
bool Oui(std::uint8_t reponse) { return reponse == 'O' || reponse == 'o'; }

std::uint8_t Demande_oui_non() {
    std::uint8_t reponse = Attend_parmi("OoNn");
    Accuse_reception(reponse);
    return reponse;
}

int Demande_nombre_joueurs() {
    for (;;) {
        pc::Va_xy(1, 25);
        pc::Ecrit_console("COMBIEN DE JOUEURS? ");
        std::uint8_t reponse = Lit_reponse();
        if (reponse == ECHAP) pc::Termine(0);
        // Only a digit out of range, such as 0, gets the message. Other characters fall through to
        // the next test and the question is simply asked again.
        if (reponse >= '0' && reponse <= '9' && (reponse < '1' || reponse > '0' + NB_HUMAINS_MAX)) {
            // Un nombre refusé se dit sur la ligne de la question, puis elle revient.
            Accuse_reception(reponse);
            pc::Ecrit_console("  DE 1 A 5 JOUEURS S.V.P.");
            pc::Attend_ms(PAUSE_MS * 2);
            Efface_ligne(25);
            continue;
        }
        if (reponse < '1' || reponse > '0' + NB_HUMAINS_MAX) continue;
        Accuse_reception(reponse);
        return reponse - '0';
    }
}

std::string Demande_nom(int numero) {
    for (;;) {
        pc::Ecrit_console("JOUEUR NUMERO ");
        pc::Ecrit_console(numero);
        pc::Ecrit_console(" NOM  S.V.P.  ");
        // La frappe s'arrête au bord de la ligne : l'écho ne fait pas défiler la feuille.
        const std::string tape = pc::Lit_ligne(80 - pc::Colonne_console());
        const std::string nom = tape.substr(0, LONGUEUR_NOM);
        if (tape.size() > LONGUEUR_NOM) {
            // La feuille n'a que neuf caractères par nom : on dit ce qui en reste.
            Efface_ligne(24);
            pc::Ecrit_console("NOM COUPE A 9 CARACTERES : " + nom);
            pc::Attend_ms(PAUSE_MS * 2);
        }
        // Also returns the cursor to the start of row 24, where the next name, or the same
        // question after an empty reply, is written.
        Efface_ligne(24);
        if (!nom.empty()) return nom;
    }
}

}  // namespace

void Demande_adversaire(PARTIE& partie) {
    pc::Va_xy(1, 25);
    pc::Ecrit_console("VOULEZ-VOUS JOUER CONTRE MOI?  O/N  ");
    partie.contre_ordinateur = Oui(Demande_oui_non());
}

// nb_joueurs counts only the humans while names are asked. The computer is then added last: with
// two humans it is player 3, stored at index 2.
void Demande_joueurs(PARTIE& partie) {
    partie.nb_joueurs = Demande_nombre_joueurs();
    Demande_adversaire(partie);
    Efface_ligne(25);
    pc::Va_xy(1, 24);
    for (int numero = 1; numero <= partie.nb_joueurs; ++numero) partie.noms_joueurs[numero - 1] = Demande_nom(numero);
    if (!partie.contre_ordinateur) return;
    ++partie.nb_joueurs;
    partie.noms_joueurs[partie.nb_joueurs - 1] = NOM_ORDINATEUR;
}

// Ends when the player answers 0 or when nb_lancers reaches NB_LANCERS_MAX. For all five dice
// there is no need to ask which.
void Demande_combien(PARTIE& partie) {
    do {
        Efface_ligne(25);
        pc::Ecrit_console(" COMBIEN DE DES RELANCEZ-VOUS? ");
        std::uint8_t reponse = Attend_parmi("012345");
        partie.nb_a_relancer = reponse - '0';
        Accuse_reception(reponse);
        if (partie.nb_a_relancer == NB_DES) {
            partie.relance.fill(true);
            Lance_des(partie);
        } else if (partie.nb_a_relancer > 0) {
            Demande_lesquels(partie);
            Lance_des(partie);
        }
    } while (partie.nb_a_relancer != 0 && partie.nb_lancers != NB_LANCERS_MAX);
}

void Demande_lesquels(PARTIE& partie) {
    Efface_ligne(25);
    partie.relance.fill(false);
    pc::Ecrit_console(" LESQUELS ");
    pc::Ecrit_console(partie.nb_a_relancer);
    pc::Ecrit_console(" RELANCER ? ");
    // Le même dé nommé deux fois ne se relance qu'une fois.
    for (int n = 0; n < partie.nb_a_relancer; ++n) {
        std::uint8_t de = Attend_parmi("12345");
        // Dice are numbered from 1 on screen and from 0 in relance, so key 3 sets index 2.
        partie.relance[de - '1'] = true;
        // The braces build a string of two characters. With parentheses, the space would be taken
        // as a count of 32.
        pc::Ecrit_console(std::string{' ', static_cast<char>(de)});
    }
    pc::Attend_ms(PAUSE_MS);
}

void Demande_case(PARTIE& partie) {
    do {
        Efface_ligne(25);
        pc::Ecrit_console(" OU PLACER LE RESULTAT? ");
        std::uint8_t touche = Attend_parmi("123456789ABCDabcd");
        if (touche >= 'a') touche = static_cast<std::uint8_t>(touche - 'a' + 'A');
        Accuse_reception(touche);
        // In ASCII the digits come before the letters, so one comparison separates them: 9 gives
        // rank 9 and C gives MINI + 2. Lower case was raised just above for this reason.
        partie.case_jouee = touche <= '9' ? touche - '0' : touche - 'A' + MINI;
    } while (!Case_libre(partie.feuille, partie.case_jouee, partie.joueur));
}

bool Demande_rejouer() {
    Efface_ligne(25);
    pc::Ecrit_console("VOULEZ-VOUS REJOUER O/N  ");
    return Oui(Demande_oui_non());
}

}  // namespace yams
