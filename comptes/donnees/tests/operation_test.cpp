#include "comptes/donnees/operation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "comptes/donnees/registre.h"
#include "comptes/tests/essais_comptes.h"

namespace {

using comptes::OPERATION;

// Un enregistrement fait main : 12,50 le 14/07/98, n° 123, type CB, catégorie
// Report, tiers Dupont, notes « café », marqué X et drapeau de suite.
const std::string FIXTURE = std::string("\x84\x00\x00\x00\x00\x48", 6) +
                            std::string("\x08" "14/07/98", 9) +
                            std::string("\x03" "123\0\0\0\0", 8) +
                            std::string("\x02" "CB", 3) +
                            std::string("\x06" "Report\0\0\0\0", 11) +
                            std::string("\x06" "Dupont", 7) + std::string(14, '\0') +
                            std::string("\x04" "caf\x82", 5) + std::string(9, '\0') +
                            std::string("\x02" "X*", 3);

OPERATION Depuis(const std::string& octets) {
    OPERATION op;
    std::memcpy(&op, octets.data(), sizeof op);
    return op;
}

using essais::Octets;

TEST(Operation, DecodeUnEnregistrementFaitMain) {
    ASSERT_EQ(FIXTURE.size(), 75u);
    const OPERATION op = Depuis(FIXTURE);
    EXPECT_EQ(op.Montant(), 12.5);
    EXPECT_EQ(op.date.Texte(), "14/07/98");
    EXPECT_EQ(op.Annee(), "98");
    EXPECT_EQ(op.numero.Texte(), "123");
    EXPECT_EQ(op.type.Texte(), "CB");
    EXPECT_EQ(op.categorie.Texte(), "Report");
    EXPECT_EQ(op.tiers.Texte(), "Dupont");
    EXPECT_EQ(op.notes.Texte(), "caf\x82");
    EXPECT_EQ(op.Marque(), 'X');
    EXPECT_EQ(op.Drapeau(), '*');
}

TEST(Operation, CodeLesMemesOctetsAvecDesZerosDerriereLesTextes) {
    OPERATION op;
    comptes::Vide(op);
    op.Fixe_montant(12.5);
    op.date.Fixe("14/07/98");
    op.numero.Fixe("123");
    op.type.Fixe("CB");
    op.categorie.Fixe("Report");
    op.tiers.Fixe("Dupont");
    op.notes.Fixe("caf\x82");
    op.Fixe_marque('X');
    op.Fixe_drapeau('*');
    EXPECT_EQ(Octets(op), FIXTURE);
}

TEST(Operation, LaMarqueSeLitALOctet73QuoiQueDiseLaLongueur) {
    std::string octets = FIXTURE;
    octets.replace(72, 3, std::string("\0@ ", 3));
    EXPECT_EQ(Depuis(octets).Marque(), '@');
    EXPECT_EQ(Depuis(octets).Drapeau(), ' ');
}

TEST(Operation, UneLongueurAuDelaDeLaCapaciteSArreteAuChamp) {
    std::string octets = FIXTURE;
    octets[6] = '\xC8';   // date : 200 pour une capacité de 8
    octets[37] = '\xFF';  // tiers : 255 pour 20 ; les notes suivent
    OPERATION op = Depuis(octets);
    EXPECT_EQ(op.date.Texte(), "14/07/98");
    EXPECT_EQ(op.tiers.Texte(), std::string("Dupont") + std::string(14, '\0'));
    comptes::Borne_longueurs(op);
    EXPECT_EQ(op.date.longueur, 8);
    EXPECT_EQ(op.tiers.longueur, 20);
    op.type.Fixe("ABC");  // coupé à la capacité
    EXPECT_EQ(op.type.Texte(), "AB");
}

// D'une passe ou une à une, les mêmes octets : une longueur trop grande à chaque place de
// longueur, dans la première, une du milieu ou la dernière opération, et des opérations
// entièrement au hasard (presque toutes les longueurs trop grandes).
TEST(Operation, BornerToutesDUnePasseRendLesMemesOctetsQueUneAUne) {
    struct PLACE {
        std::size_t octet;
        unsigned capacite;
    };
    const PLACE places[] = {{6, 8}, {15, 7}, {23, 2}, {26, 10}, {37, 20}, {58, 13}, {72, 2}};
    const auto compare = [](std::vector<OPERATION> ops, const std::string& quoi) {
        std::vector<OPERATION> une_a_une = ops;
        for (OPERATION& op : une_a_une) comptes::Borne_longueurs(op);
        comptes::Borne_longueurs(std::span(ops));
        EXPECT_EQ(std::memcmp(ops.data(), une_a_une.data(), ops.size() * sizeof(OPERATION)), 0) << quoi;
    };
    for (const PLACE& p : places)
        for (unsigned valeur : {p.capacite, p.capacite + 1, 255u})
            for (std::size_t rang : {0, 3, 6}) {
                std::vector<OPERATION> ops(7, Depuis(FIXTURE));
                reinterpret_cast<unsigned char*>(&ops[rang])[p.octet] = static_cast<unsigned char>(valeur);
                compare(ops, "octet " + std::to_string(p.octet) + " = " + std::to_string(valeur) + ", opération " +
                                 std::to_string(rang));
            }
    std::mt19937 hasard(27);
    std::vector<OPERATION> ops(600);
    for (OPERATION& op : ops)
        for (std::size_t k = 0; k < sizeof op; ++k)
            reinterpret_cast<unsigned char*>(&op)[k] = static_cast<unsigned char>(hasard());
    compare(ops, "au hasard");
}

// La même passe dit « une seule année » seulement si rien n'était à borner et si chacune a la
// date de la même longueur et des mêmes deux derniers caractères que la première.
TEST(Operation, LaPasseDitUneSeuleAnneeSelonLaDateDeChacune) {
    struct CAS {
        const char* quoi;
        std::size_t octet;
        unsigned char valeur;
        bool une_annee;
    };
    const CAS cas[] = {
        {"rien de changé", 0, 0, true},
        {"le jour d'une date", 7, '9', true},
        {"le tiers d'une opération", 38, 'Z', true},
        {"la longueur d'une date", 6, 7, false},
        {"le premier chiffre de l'année", 13, '8', false},
        {"le second chiffre de l'année", 14, '4', false},
        {"une longueur à borner", 37, 200, false},
    };
    for (const CAS& c : cas)
        for (std::size_t rang : {1, 3, 6}) {
            std::vector<OPERATION> ops(7, Depuis(FIXTURE));
            if (c.octet != 0) reinterpret_cast<unsigned char*>(&ops[rang])[c.octet] = c.valeur;
            EXPECT_EQ(comptes::Borne_longueurs(std::span(ops)), c.une_annee) << c.quoi << ", opération " << rang;
        }
    std::vector<OPERATION> une;
    EXPECT_TRUE(comptes::Borne_longueurs(std::span(une))) << "aucune opération";
}

TEST(Operation, VideOperationLaisseUnMontantNulEtVerifADeuxBlancs) {
    comptes::Operation(7) = Depuis(FIXTURE);
    comptes::Vide_operation(7);
    std::string attendu(75, '\0');
    attendu.replace(72, 3, "\x02  ");
    EXPECT_EQ(Octets(comptes::Operation(7)), attendu);
}

}  // namespace
