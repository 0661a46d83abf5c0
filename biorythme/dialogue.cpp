#include "biorythme/dialogue.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "ecran/ecran.h"
#include "pc/texte/console.h"

namespace biorythme {
namespace {

constexpr int COLONNE_CHAMP = 52;

// Une ligne du cadre : 34 caractères, 32 entre les bords.
std::string Bord(char gauche, char milieu, char droite) { return gauche + std::string(32, milieu) + droite; }

// Centrée sur 80 colonnes : les masques des deux champs tombent ainsi en colonne 52.
void Ecrit_centre(std::uint8_t ligne, const std::string& texte) {
    ecran::Ecrit_xy(1, ligne, ecran::Centre(texte, 80, ' '), pc::Attribut_texte());
}

// Un nombre décimal (blancs de tête, signe), ou 0 si le morceau n'en est pas un.
std::int16_t Valeur(const std::string& morceau) {
    // Leading blanks are skipped, so " 5" gives 5, while "1a", a lone sign or an all-blank piece
    // gives 0. Lit_date passes at most 4 characters, so the result stays within 9999 and fits the
    // 16-bit return type.
    std::size_t i = morceau.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negatif = morceau[i] == '-';
    if (morceau[i] == '-' || morceau[i] == '+') ++i;
    if (i == morceau.size()) return 0;
    int valeur = 0;
    for (; i < morceau.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(morceau[i]))) return 0;
        valeur = valeur * 10 + (morceau[i] - '0');
    }
    return static_cast<std::int16_t>(negatif ? -valeur : valeur);
}

std::string Morceau(const std::string& texte, std::size_t debut, std::size_t longueur) {
    // substr throws when the start is past the end of the text. A short entry gives an empty piece
    // instead, which Valeur turns into 0.
    return debut < texte.size() ? texte.substr(debut, longueur) : std::string();
}

constexpr int COLONNE_MESSAGE = 63;  // après le champ, jusqu'au bord : 18 caractères

void Message(std::uint16_t ligne, const std::string& texte) {
    // Padding to 18 wipes whatever a longer earlier message left. The text must not exceed 18
    // characters, since the subtraction is unsigned; "Avant la naissance" fills exactly 18.
    ecran::Ecrit_xy(COLONNE_MESSAGE, ligne, texte + std::string(18 - texte.size(), ' '), pc::Attribut_texte());
}

std::int32_t Numero(const DATE& d) { return Numero_jour(d.jour, d.mois, d.an); }

// Une date refusée (impossible, ou dans le mauvais ordre avec l'autre) se dit au bout de
// sa ligne et la saisie reprend sur le champ vidé.
DATE Lit_date(std::uint16_t ligne, const DATE* pas_apres, const DATE* pas_avant) {
    for (;;) {
        ecran::TEXTE texte;
        ecran::TOUCHE touche = 0;  // la touche de fin ne sert pas
        ecran::Saisie(texte, 7, 0, COLONNE_CHAMP, ligne, 10, 10, 'C', 0, touche);
        ecran::Complete_date(texte);
        const DATE d{Valeur(Morceau(texte, 0, 2)), Valeur(Morceau(texte, 3, 2)), Valeur(Morceau(texte, 6, 4))};
        // Validity is tested first, so the day numbers are compared only for a valid date. Both
        // comparisons are strict: an exam on the day of birth is accepted. A null limit skips its
        // test.
        const char* refus = !ecran::Date_valide(texte)                         ? "Date impossible"
                            : pas_apres && Numero(d) > Numero(*pas_apres) ? "Apr\x8As l'examen"
                            : pas_avant && Numero(d) < Numero(*pas_avant) ? "Avant la naissance"
                                                                          : nullptr;
        if (!refus) {
            // An empty message blanks the refusal left by an earlier attempt.
            Message(ligne, "");
            return d;
        }
        Message(ligne, refus);
    }
}

void Ecrit_ligne(int colonne, int ligne, const char* debut, std::int32_t nombre, const std::string& suite) {
    pc::Va_xy(colonne, ligne);
    pc::Ecrit_console(debut);
    pc::Ecrit_console(static_cast<long>(nombre));
    pc::Ecrit_ligne_console(" " + suite);
}

void Ecrit_ligne(int colonne, int ligne, const char* debut, const std::string& suite) {
    pc::Va_xy(colonne, ligne);
    pc::Ecrit_console(debut);
    pc::Ecrit_ligne_console(suite);
}

}  // namespace

void Ecran_titre() {
    ecran::Couleurs(7, 0);
    pc::Efface_ecran();
    Ecrit_centre(5, Bord('\xC9', '\xCD', '\xBB'));
    Ecrit_centre(6, "\xBA    G\x82n\x82rateur de BIORYTHMES    \xBA");
    Ecrit_centre(7, Bord('\xBA', ' ', '\xBA'));
    Ecrit_centre(8, "\xBA  Cycles de 23, 28 et 33 jours  \xBA");
    Ecrit_centre(9, Bord('\xC8', '\xCD', '\xBC'));
    Ecrit_centre(11, "Tapez les dates sous la forme jj/mm/aaaa");
    // The prompt lengths are tied to COLONNE_CHAMP: 33 characters precede this mask and 32 the
    // next, and centring brings both to column 52. Rewording a prompt can move its mask away from
    // the field.
    Ecrit_centre(14, "Entrez votre date de naissance   \xDC\xDC/\xDC\xDC/\xDC\xDC\xDC\xDC");
    Ecrit_centre(16, "          et la date d'examen   \xDC\xDC/\xDC\xDC/\xDC\xDC\xDC\xDC");
}

// In the first round examen is null and any valid birth date passes; later the kept exam date is
// the upper limit.
DATE Lit_naissance(const DATE* examen) { return Lit_date(14, examen, nullptr); }
DATE Lit_examen(const DATE& naissance) { return Lit_date(16, nullptr, &naissance); }

void Montre_date(const DATE& date, bool naissance) {
    // The longest case is three times "-32768" plus two slashes and the terminator, 21 bytes.
    char texte[24];  // trois int16 signés au pire
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", date.jour, date.mois, date.an);
    ecran::Ecrit_xy(COLONNE_CHAMP, naissance ? 14 : 16, texte, pc::Attribut_texte());
}

std::int32_t Rapport(const DATE& naissance, const DATE& examen) {
    std::string texte_naissance = Date_en_clair(naissance.jour, naissance.mois, naissance.an);
    std::string texte_examen = Date_en_clair(examen.jour, examen.mois, examen.an);
    std::int32_t numero_naissance = Numero_jour(naissance.jour, naissance.mois, naissance.an);
    std::int32_t numero_examen = Numero_jour(examen.jour, examen.mois, examen.an);
    // Lit_date has refused an exam before the birth, so the gap is zero or more.
    std::int32_t nombre_jours = numero_examen - numero_naissance;
    Ecrit_ligne(11, 18, "Le num\x82ro du premier jour est ", numero_naissance, texte_naissance);
    Ecrit_ligne(33, 19, "Le num\x82ro du second jour est ", numero_examen, texte_examen);
    Ecrit_ligne(11, 20, "Le nombre de jours entre le ", Nom_jour(numero_naissance) + " " + texte_naissance);
    Ecrit_ligne(33, 21, "et le ", Nom_jour(numero_examen) + " " + texte_examen);
    ecran::Ecrit_xy(33, 22, "est :" + std::to_string(nombre_jours), pc::Attribut_texte());
    // Holds the report on screen until a key is pressed, before the caller moves on to the graph.
    ecran::Attend_touche();
    return nombre_jours;
}

}  // namespace biorythme
