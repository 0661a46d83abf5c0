#include "comptes/registre/recherche.h"

#include <algorithm>

#include "comptes/registre/champs.h"
#include "comptes/donnees/registre.h"

namespace comptes {
namespace {

using ecran::TEXTE;

// Les lettres accentuées de la page 437 (0x80 à 0xA5) et leur lettre de base ;
// 0 : l'octet reste (monnaies, æ minuscule).
constexpr char SANS_ACCENT[] = "cueaaaaceeeiiiaae\0\x91ooouuyou\0\0\0\0\0aiounn";
static_assert(sizeof(SANS_ACCENT) - 1 == 0xA6 - 0x80);

char Replie(char c) {
    const auto octet = static_cast<unsigned char>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (octet >= 0x80 && octet < 0xA6 && SANS_ACCENT[octet - 0x80] != 0) return SANS_ACCENT[octet - 0x80];
    return c;
}

}  // namespace

TEXTE Sans_accents(const TEXTE& texte) {
    TEXTE o = texte;
    for (char& c : o) c = Replie(c);
    return o;
}

bool Operation_contient(const OPERATION& op, const TEXTE& texte) {
    constexpr CHAMP CHAMPS[] = {CHAMP::DATE,      CHAMP::MONTANT, CHAMP::TYPE, CHAMP::NUMERO,
                                CHAMP::CATEGORIE, CHAMP::TIERS,   CHAMP::NOTES};
    const TEXTE cherche = Sans_accents(texte);
    // Le montant se tape avec la virgule française : elle y vaut le point qu'il affiche.
    TEXTE cherche_montant = cherche;
    std::replace(cherche_montant.begin(), cherche_montant.end(), ',', '.');
    for (CHAMP champ : CHAMPS) {
        const TEXTE& aiguille = champ == CHAMP::MONTANT ? cherche_montant : cherche;
        if (Sans_accents(Texte_champ(op, champ)).find(aiguille) != TEXTE::npos) return true;
    }
    return false;
}

std::optional<int> Cherche(const TEXTE& texte, int depuis) {
    const int n = registre.nombre;
    for (int pas = 1; pas <= n; ++pas) {
        const int i = ((depuis - 1 + pas) % n + n) % n + 1;
        if (Operation_contient(Operation(i), texte)) return i;
    }
    return std::nullopt;
}

}  // namespace comptes
