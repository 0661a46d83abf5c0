#include "comptes/registre/champs.h"

#include <cctype>
#include <cstdlib>

namespace comptes {
namespace {

using ecran::TEXTE;

// Le nombre que rend une saisie de genre 'N' : chiffres et un point. strtod dans la
// locale « C » (le programme n'en change jamais) lit comme from_chars, qui tirerait libm ;
// ce que strtod seul accepterait en tête (blancs, '+') ne donne rien, comme avant.
double Lit_nombre(const TEXTE& texte) {
    const char* debut = texte.c_str();
    const bool signe = debut[0] == '-';
    const unsigned char premier = static_cast<unsigned char>(debut[signe]);
    if (!std::isdigit(premier) && premier != '.') return 0;
    return std::strtod(debut, nullptr);
}

}  // namespace

TEXTE Texte_champ(const OPERATION& op, CHAMP champ) {
    switch (champ) {
        case CHAMP::DATE: return op.date.Texte();
        case CHAMP::MONTANT: return Texte_montant(op.Montant());
        case CHAMP::TYPE: return op.type.Texte();
        case CHAMP::NUMERO: return op.numero.Texte();
        case CHAMP::CATEGORIE: return op.categorie.Texte();
        case CHAMP::TIERS: return op.tiers.Texte();
        case CHAMP::NOTES: return op.notes.Texte();
        case CHAMP::MARQUE: return TEXTE(1, op.Marque());
    }
    return {};
}

void Range_champ(OPERATION& op, CHAMP champ, const TEXTE& texte) {
    switch (champ) {
        case CHAMP::DATE: op.date.Fixe(texte); return;
        case CHAMP::MONTANT: op.Fixe_montant(Lit_nombre(texte)); return;
        case CHAMP::TYPE: op.type.Fixe(texte); return;
        case CHAMP::NUMERO: op.numero.Fixe(texte); return;
        case CHAMP::CATEGORIE: op.categorie.Fixe(texte); return;
        case CHAMP::TIERS: op.tiers.Fixe(texte); return;
        case CHAMP::NOTES: op.notes.Fixe(texte); return;
        case CHAMP::MARQUE:
            if (texte.empty() || texte == " ")
                Fixe_marque(op, ' ');
            else
                Fixe_marque(op, texte == "@" ? '@' : 'X');
            return;
    }
}

TEXTE Montant_a_l_ecran(double montant) {
    TEXTE texte = Texte_montant(montant);
    return texte.size() <= LARGEUR_MONTANT ? texte : TEXTE(LARGEUR_MONTANT, '*');
}

double Montant(const OPERATION& op) { return op.Montant(); }
char Marque(const OPERATION& op) { return op.Marque(); }

void Fixe_marque(OPERATION& op, char marque) { op.verif.Fixe(TEXTE{marque, ' '}); }

bool Porte_fanion(const OPERATION& op) { return op.Drapeau() == DRAPEAU_SUITE; }
void Fixe_fanion(OPERATION& op, bool fanion) { op.Fixe_drapeau(fanion ? DRAPEAU_SUITE : ' '); }

}  // namespace comptes
