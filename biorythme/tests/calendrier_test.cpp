/*
 * Checks day numbers, weekday names, date text and month lengths against fixed values and a
 * separate walk through the calendar. Numero_jour gives the number that Nom_jour turns into a
 * weekday. The numbering follows the Gregorian century rule, whereas Bissextile takes every fourth
 * year.
 */
#include "biorythme/calendrier.h"

#include <gtest/gtest.h>

#include "pc/cp437.h"

namespace {

using namespace biorythme;

TEST(Calendrier, NumerosDeJours) {
    struct CAS {
        std::int16_t jour, mois, an;
        std::int32_t numero;
    };
    // Naming CAS in the first entry lets the list type be deduced, so the others need only braces.
    // Around 29 February 2000 the number goes from 730543 to 730545, but in 1900 it moves by one.
    // Months 0 and 13 give 0.
    for (const CAS& c : {CAS{1, 1, 1990, 726833}, {1, 1, 1950, 712223}, {28, 2, 2000, 730543}, {1, 3, 2000, 730545},
                         {28, 2, 1900, 694019}, {1, 3, 1900, 694020}, {1, 1, 1, 366}, {1, 1, 0, 1},
                         {5, 0, 1990, 0}, {5, 13, 1990, 0}})
        EXPECT_EQ(Numero_jour(c.jour, c.mois, c.an), c.numero) << c.jour << "/" << c.mois << "/" << c.an;
    // Forty years of 365 days plus 10 leap days make 14610.
    EXPECT_EQ(Numero_jour(1, 1, 1990) - Numero_jour(1, 1, 1950), 14610);
}

// Sur le vrai calendrier grégorien, jour après jour, le numéro avance de 1 et le jour de la
// semaine suit : le 1er janvier 2000 était un samedi.
TEST(Calendrier, LesNumerosSeSuiventSurQuatreSiecles) {
    auto gregorien_bissextile = [](int an) { return (an % 4 == 0 && an % 100 != 0) || an % 400 == 0; };
    constexpr int JOURS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Starting from the last day of 1799 gets 1 January 1800 checked too.
    std::int32_t precedent = Numero_jour(31, 12, 1799);
    for (int an = 1800; an <= 2200; ++an)
        for (int mois = 1; mois <= 12; ++mois) {
            // The bool adds 1 in February of a leap year.
            int longueur = JOURS[mois - 1] + (mois == 2 && gregorien_bissextile(an));
            for (int jour = 1; jour <= longueur; ++jour) {
                std::int32_t n = Numero_jour(jour, mois, an);
                ASSERT_EQ(n, precedent + 1) << jour << "/" << mois << "/" << an;
                precedent = n;
            }
        }
    EXPECT_EQ(Nom_jour(Numero_jour(1, 1, 2000)), "Samedi");
    EXPECT_EQ(Nom_jour(Numero_jour(14, 7, 1789)), "Mardi");
}

TEST(Calendrier, NomsDesJours) {
    // 726833 % 7 is 2 and 712223 % 7 is 1, so remainder 0 stands for Saturday.
    EXPECT_EQ(Nom_jour(726833), "Lundi");
    EXPECT_EQ(Nom_jour(712223), "Dimanche");
    EXPECT_EQ(Nom_jour(0), "Samedi");
    EXPECT_EQ(Nom_jour(-1), "Dimanche");  // valeur absolue
    EXPECT_EQ(Nom_jour(-14610), Nom_jour(14610));
}

TEST(Calendrier, DatesEnClair) {
    struct CAS {
        std::int16_t jour, mois, an;
        const char* texte;  // UTF-8
    };
    // A month out of range leaves its name empty but keeps both spaces; the day is printed
    // unchecked, even -3.
    for (const CAS& c : {CAS{14, 7, 1989, "14 Juillet 1989"}, {5, 13, 1990, "5  1990"}, {5, 0, 1990, "5  1990"},
                         {-3, 2, 2000, "-3 Février 2000"}, {1, 8, 2000, "1 Août 2000"}, {31, 12, 0, "31 Décembre 0"}})
        EXPECT_EQ(pc::Cp437_vers_utf8(Date_en_clair(c.jour, c.mois, c.an)), c.texte);
    // En page 437 sur l'écran : é est l'octet 82h, û l'octet 96h.
    EXPECT_EQ(NOMS_MOIS[2], "F\x82vrier");
    // The table is indexed by month number, so August is 8.
    EXPECT_EQ(NOMS_MOIS[8], "Ao\x96t");
}

TEST(Calendrier, LongueurDesMoisEtAnneesBissextiles) {
    constexpr int LONGUEURS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mois = 1; mois <= 12; ++mois) {
        EXPECT_EQ(Jours_du_mois(mois, false), LONGUEURS[mois - 1]) << mois;
        EXPECT_EQ(Jours_du_mois(mois, true), LONGUEURS[mois - 1] + (mois == 2)) << mois;
    }
    // Sans exception de siècle : 1900 et 2100 comptent comme bissextiles.
    for (auto [an, bissextile] : {std::pair{1900, true}, {2000, true}, {2100, true}, {1990, false}, {1992, true},
                                  {0, true}, {-4, true}, {1, false}})
        EXPECT_EQ(Bissextile(an), bissextile) << an;
    EXPECT_EQ(Jours_du_mois(2, Bissextile(1900)), 29);
}

}  // namespace
