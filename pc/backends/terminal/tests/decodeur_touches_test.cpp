#include "pc/backends/terminal/decodeur_touches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/texte/touches_bios.h"

namespace pc::terminal {
namespace {

using bios::Fonction;
using bios::Mot;

// Des octets arrivés en un ou plusieurs morceaux, puis éventuellement le délai d'Échap passé.
struct CAS {
    const char* nom;
    std::vector<std::string> morceaux;
    bool delai_echu;
    std::vector<std::uint16_t> attendus;
};

void PrintTo(const CAS& cas, std::ostream* os) { *os << cas.nom; }

std::vector<std::uint16_t> Decode(DECODEUR_TOUCHES& d, const CAS& cas) {
    std::vector<std::uint16_t> mots;
    for (const std::string& m : cas.morceaux) d.Recoit(m, mots);
    if (cas.delai_echu) d.Delai_echu(mots);
    return mots;
}

const CAS CAS_GENERIQUES[] = {
    // Caractères et contrôles.
    {"lettre", {"a"}, false, {0x1061}},
    {"entree_retour_chariot", {"\r"}, false, {bios::ENTREE}},
    {"effacement_del", {"\177"}, false, {bios::RETOUR_ARRIERE}},
    {"effacement_bs", {"\b"}, false, {bios::RETOUR_ARRIERE}},
    {"tabulation", {"\t"}, false, {bios::TAB}},
    {"ctrl_a", {"\001"}, false, {0x1001}},
    {"e_accent_aigu_utf8", {"é"}, false, {Mot(0, 130)}},
    {"utf8_en_deux_morceaux", {"\303", "\251"}, false, {Mot(0, 130)}},
    {"cadre_double", {"╔"}, false, {Mot(0, 0xC9)}},
    // Hors de la page 437 : le plus proche qu'elle tient, jamais rien de perdu en silence.
    {"euro_translittere", {"€x"}, false,
     {bios::Caractere('E'), bios::Caractere('U'), bios::Caractere('R'), 0x2D78}},
    {"e_grave_majuscule_translittere", {"Ève"}, false, {bios::Caractere('E'), bios::Caractere('v'), bios::Caractere('e')}},
    {"a_grave_majuscule_et_oe", {"ÀŒ"}, false, {bios::Caractere('A'), bios::Caractere('O'), bios::Caractere('E')}},
    {"translittere_en_morceaux", {"\305", "\222"}, false, {bios::Caractere('O'), bios::Caractere('E')}},
    {"alt_e_grave", {"È"}, false, {bios::Alt_lettre('e')}},
    {"ideogramme_sans_approche", {"漢x"}, false, {0x2D78}},
    {"octet_isole_abandonne", {"\251a"}, false, {0x1061}},
    // UTF-8 trop long, demi-codets et au-delà de U+10FFFF : des octets invalides, jamais
    // un contrôle (Échap, Entrée) déguisé.
    {"trop_long_echap_abandonne", {"\340\200\233a"}, false, {0x1061}},
    {"trop_long_entree_abandonne", {"\360\200\200\215a"}, false, {0x1061}},
    {"trop_long_morcele", {"\340", "\200", "\233", "a"}, false, {0x1061}},
    {"trop_long_apres_echap", {"\033\340\200\233a"}, false, {0x1061}},
    {"demi_codet_abandonne", {"\355\240\200a"}, false, {0x1061}},
    {"au_dela_de_10ffff_abandonne", {"\364\220\200\200a"}, false, {0x1061}},
    // Curseurs, formes CSI et SS3.
    {"haut_csi", {"\033[A"}, false, {bios::HAUT}},
    {"haut_ss3", {"\033OA"}, false, {bios::HAUT}},
    {"gauche_csi", {"\033[D"}, false, {bios::GAUCHE}},
    {"debut_ss3", {"\033OH"}, false, {bios::DEBUT}},
    {"debut_vt220", {"\033[1~"}, false, {bios::DEBUT}},
    {"fin_csi", {"\033[F"}, false, {bios::FIN}},
    {"fin_vt220", {"\033[4~"}, false, {bios::FIN}},
    {"page_haut", {"\033[5~"}, false, {bios::PAGE_HAUT}},
    {"inser_suppr", {"\033[2~\033[3~"}, false, {bios::INSER, bios::SUPPR}},
    {"maj_tab", {"\033[Z"}, false, {bios::MAJ_TAB}},
    {"entree_pave", {"\033OM"}, false, {bios::ENTREE}},
    // Touches de fonction, simples et modifiées.
    {"f1_ss3", {"\033OP"}, false, {Fonction(1)}},
    {"f1_vt220", {"\033[11~"}, false, {Fonction(1)}},
    {"f1_console_linux", {"\033[[A"}, false, {Fonction(1)}},
    {"f5_f6_f10_f12", {"\033[15~\033[17~\033[21~\033[24~"}, false, {Fonction(5), Fonction(6), Fonction(10), Fonction(12)}},
    {"maj_f1", {"\033[1;2P"}, false, {0x5400}},
    {"ctrl_f1", {"\033[1;5P"}, false, {0x5E00}},
    {"alt_f1", {"\033[1;3P"}, false, {0x6800}},
    {"maj_f10", {"\033[21;2~"}, false, {0x5D00}},
    {"alt_f12", {"\033[24;3~"}, false, {0x8C00}},
    {"ctrl_maj_f11_pris_pour_ctrl", {"\033[23;6~"}, false, {0x8900}},
    {"maj_f1_ss3_ancien", {"\033O2P"}, false, {0x5400}},
    {"ctrl_gauche_droite", {"\033[1;5D\033[1;5C"}, false, {bios::CTRL_GAUCHE, bios::CTRL_DROITE}},
    {"ctrl_debut_fin", {"\033[1;5H\033[1;5F"}, false, {bios::CTRL_DEBUT, bios::CTRL_FIN}},
    {"ctrl_pages", {"\033[5;5~\033[6;5~"}, false, {bios::CTRL_PAGE_HAUT, bios::CTRL_PAGE_BAS}},
    {"ctrl_haut_etendu", {"\033[1;5A"}, false, {0x8D00}},
    {"maj_gauche_est_gauche", {"\033[1;2D"}, false, {bios::GAUCHE}},
    {"ctrl_gauche_rxvt", {"\033Od"}, false, {bios::CTRL_GAUCHE}},
    // Échap seul contre Échap + touche.
    {"echap_attend_son_delai", {"\033"}, false, {}},
    {"echap_seul", {"\033"}, true, {bios::ECHAP}},
    {"alt_a_azerty", {"\033a"}, false, {0x1000}},
    {"alt_q_azerty", {"\033q"}, false, {0x1E00}},
    {"alt_m_azerty", {"\033m"}, false, {0x2700}},
    {"alt_majuscule", {"\033W"}, false, {0x2C00}},
    {"alt_1_et_0", {"\0331\0330"}, false, {0x7800, 0x8100}},
    {"alt_touches_chiffres_azerty", {"\033&\033é\033à"}, false, {0x7800, 0x7900, 0x8100}},
    {"alt_echap", {"\033\033"}, false, {0x0100}},
    {"echap_puis_sequence_coupee", {"\033[", "A"}, false, {bios::HAUT}},
    {"echap_o_seul_est_alt_o", {"\033O"}, true, {0x1800}},
    // Séquences inconnues ou tronquées : jamais d'Échap parasite.
    {"inconnue_tilde", {"\033[99~x"}, false, {0x2D78}},
    {"reponse_privee", {"\033[?1;2c"}, false, {}},
    {"inconnue_ss3", {"\033O~"}, false, {}},
    {"tronquee_apres_delai", {"\033[1;5"}, true, {}},
    {"rompue_par_un_controle", {"\033[1\r"}, false, {bios::ENTREE}},
    // Seconde façon de taper F1..F10 : Ctrl+F puis la touche du chiffre.
    {"ctrl_f_1", {"\006", "1"}, false, {Fonction(1)}},
    {"ctrl_f_0", {"\0060"}, false, {Fonction(10)}},
    {"ctrl_f_touches_azerty", {"\006&\006à"}, false, {Fonction(1), Fonction(10)}},
    {"ctrl_f_double", {"\006\006"}, false, {CTRL_F}},
    {"ctrl_f_puis_autre", {"\006x"}, false, {CTRL_F, 0x2D78}},
    {"ctrl_f_alt_1_garde_son_code", {"\006\0331"}, false, {CTRL_F, 0x7800}},
};

class DECODEUR : public ::testing::TestWithParam<CAS> {};

TEST_P(DECODEUR, OctetsDonnentLesMotsBios) {
    DECODEUR_TOUCHES d;
    EXPECT_EQ(Decode(d, GetParam()), GetParam().attendus);
}

INSTANTIATE_TEST_SUITE_P(Table, DECODEUR, ::testing::ValuesIn(CAS_GENERIQUES),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(DecodeurTerminfo, SequenceDuTerminalPrimeEtSePrefixeAttend) {
    DECODEUR_TOUCHES d;
    // rxvt : Maj+F3 ; sans terminfo, inconnue.
    d.Ajoute_sequence("\033[25~", Fonction(3, 1));
    std::vector<std::uint16_t> mots;
    d.Recoit("\033[25", mots);
    EXPECT_TRUE(mots.empty());
    EXPECT_TRUE(d.En_attente());
    d.Recoit("~", mots);
    EXPECT_EQ(mots, std::vector<std::uint16_t>{Fonction(3, 1)});
    EXPECT_FALSE(d.En_attente());
}

TEST(DecodeurTerminfo, SequenceSansEchapIgnoree) {
    DECODEUR_TOUCHES d;
    d.Ajoute_sequence("\177", bios::SUPPR);
    std::vector<std::uint16_t> mots;
    d.Recoit("\177", mots);
    EXPECT_EQ(mots, std::vector<std::uint16_t>{bios::RETOUR_ARRIERE});
}

}  // namespace
}  // namespace pc::terminal
