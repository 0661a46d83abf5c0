#include "pc/backends/terminal/rendu.h"

#include <algorithm>
#include <cstring>

#include "pc/backends/terminal/rendu_defilement.h"
#include "pc/backends/terminal/rendu_deplacement.h"
#include "pc/graphique/palette.h"

namespace pc::terminal {
namespace {

void Ajoute_parametre(std::string& sgr, int n) {
    if (!sgr.empty()) sgr += ';';
    sgr += std::to_string(n);
}

bool Lignes_egales(const std::uint32_t* a, const std::uint32_t* b) {
    return std::memcmp(a, b, COLONNES * sizeof(std::uint32_t)) == 0;
}

// Le fond des cases vides le plus répandu : l'effacement complet le donne à tout l'écran.
std::uint32_t Vide_le_plus_frequent(const std::array<std::uint32_t, CASES>& cible) {
    std::array<int, 8> nombre{};
    for (std::uint32_t c : cible)
        if (Case_vide(c)) ++nombre[Attribut_de(c) >> 4 & 7];
    const auto fond = std::max_element(nombre.begin(), nombre.end()) - nombre.begin();
    return Case_vide_de_fond(static_cast<int>(fond) << 4);
}

// Sans couleurs, ce que l'écran monochrome du PC faisait des attributs : le fond plus clair
// que le caractère en vidéo inverse (la ligne courante, les barres), l'intensité en gras,
// le bleu sur noir souligné.
enum MONO { INVERSE = 1, GRAS = 2, SOULIGNE = 4, CLIGNOTE = 8 };
int Clarte(int couleur) { return (couleur & 2 ? 3 : 0) + (couleur & 4 ? 2 : 0) + (couleur & 1); }
int Mono(int attribut) {
    if (attribut < 0) return 0;
    const int avant = attribut & 7, fond = attribut >> 4 & 7;
    int m = 0;
    if (fond != 0 && Clarte(fond) > Clarte(avant)) m |= INVERSE;
    if (attribut & 8) m |= GRAS;
    if (avant == 1 && fond == 0) m |= SOULIGNE;
    if (attribut & 0x80) m |= CLIGNOTE;
    return m;
}

}  // namespace

RENDU::RENDU(const CAPACITES& c, bool couleurs_directes) : capacites(c), directes(couleurs_directes) {}

// inconnu : juste après sgr0, le terminal est à ses propres couleurs, sans gras.
void RENDU::Couleur(bool fond, int couleur, bool inconnu, std::string& sgr) const {
    if (directes && capacites.couleurs > 0) {
        std::uint32_t rgb = PALETTE_VGA[couleur];
        Ajoute_parametre(sgr, fond ? 48 : 38);
        Ajoute_parametre(sgr, 2);
        for (int decalage : {16, 8, 0}) Ajoute_parametre(sgr, static_cast<int>(rgb >> decalage & 0xFF));
        return;
    }
    int ansi = Couleur_ansi(couleur & 7);
    if (fond) return Ajoute_parametre(sgr, 40 + ansi);
    if (capacites.couleurs >= 16) return Ajoute_parametre(sgr, (couleur & 8 ? 90 : 30) + ansi);
    // Huit couleurs seulement : le gras donne les claires (sgr0 l'a ôté).
    if (couleur & 8 || !inconnu) Ajoute_parametre(sgr, couleur & 8 ? 1 : 22);
    Ajoute_parametre(sgr, 30 + ansi);
}

// Une case vide n'impose que son fond : la couleur du caractère reste celle en cours.
void RENDU::Attribut(ETAT_TERMINAL& e, std::uint32_t valeur, std::string& sortie) const {
    const int demande = Attribut_de(valeur);
    const bool inconnu = e.attribut < 0;
    int voulu = demande;
    if (Case_vide(valeur)) {
        if (!inconnu && ((e.attribut ^ demande) & 0x70) == 0) return;
        voulu = inconnu ? (demande & 0x70) | 0x07 : (e.attribut & 0x8F) | (demande & 0x70);
    }
    if (voulu == e.attribut) return;
    if (capacites.couleurs == 0 || !capacites.couleurs_ansi) return Attribut_terminfo(e, voulu, sortie);
    const int change = inconnu ? 0xFF : e.attribut ^ voulu;
    std::string sgr;
    if (change & 0x80 && (!inconnu || voulu & 0x80)) Ajoute_parametre(sgr, voulu & 0x80 ? 5 : 25);
    // En huit couleurs, l'intensité (bit 3) passe par le gras, à part de la teinte.
    if (change & 0x0F) Couleur(false, voulu & 0x0F, inconnu, sgr);
    if (change & 0x70) Couleur(true, voulu >> 4 & 7, inconnu, sgr);
    sortie += "\x1b[" + sgr + 'm';
    e.attribut = voulu;
}

// Par les chaînes de terminfo, quand les SGR ne se combinent pas : sgr0, puis les attributs,
// puis les couleurs s'il y en a.
void RENDU::Attribut_terminfo(ETAT_TERMINAL& e, int voulu, std::string& sortie) const {
    const CAPACITES& c = capacites;
    const int mono = c.couleurs == 0 ? Mono(voulu) : (voulu & 0x80 ? CLIGNOTE : 0) | (voulu & 8 && c.couleurs < 16 ? GRAS : 0);
    if (c.couleurs == 0 && Mono(e.attribut) == mono) {
        e.attribut = voulu;
        return;
    }
    sortie += c.attributs_normaux;
    if (mono & INVERSE) sortie += c.inverse;
    if (mono & GRAS) sortie += c.gras;
    if (mono & SOULIGNE) sortie += c.souligne_texte;
    if (mono & CLIGNOTE) sortie += c.clignote;
    if (c.couleurs > 0) {
        const int teinte = Couleur_ansi(voulu & 7);
        sortie += c.avant(c.couleurs >= 16 && voulu & 8 ? 8 + teinte : teinte);
        sortie += c.fond(Couleur_ansi(voulu >> 4 & 7));
    }
    e.attribut = voulu;
}

void RENDU::Ecrit_case(ETAT_TERMINAL& e, std::uint32_t valeur, int ligne, int colonne, std::string& sortie) const {
    Va(capacites, e, ligne, colonne, sortie);
    Attribut(e, valeur, sortie);
    Ajoute_glyphe(sortie, valeur);
    e.ombre[ligne * COLONNES + colonne] = valeur;
    e.Avance();
}

// Une suite de cases vides de même fond à partir de colonne : effacée par ech quand c'est
// plus court que des espaces. Rend la colonne où reprendre (colonne : rien d'effacé).
int RENDU::Efface_cases(ETAT_TERMINAL& e, const PAGE& cible, int ligne, int colonne, std::string& sortie) const {
    const MOUVEMENTS& m = capacites.mouvements;
    if (!m.fond_efface || m.efface_cases.empty()) return colonne;
    const std::uint32_t* t = &cible[ligne * COLONNES];
    const std::uint32_t* montre = &e.ombre[ligne * COLONNES];
    const std::uint32_t vide = t[colonne];
    int derniere = colonne, c = colonne;
    for (; c < COLONNES && t[c] == vide; ++c)
        if (montre[c] != vide) derniere = c;
    const int n = derniere - colonne + 1;
    if (n < 2) return colonne;
    int suivante = -1;
    for (int j = derniere + 1; j < COLONNES && suivante < 0; ++j)
        if (montre[j] != t[j]) suivante = j;

    // Les deux voies laissent la même ombre et le même fond ; seul le curseur diffère.
    const REPERE avant(e, ligne);
    std::string prefixe;
    Va(capacites, e, ligne, colonne, prefixe);
    Attribut(e, vide, prefixe);
    std::fill(e.ombre.begin() + ligne * COLONNES + colonne, e.ombre.begin() + ligne * COLONNES + derniere + 1, vide);
    const std::string& efface = m.efface_cases(n);
    std::size_t cout_efface = efface.size(), cout_espaces = static_cast<std::size_t>(n);
    if (suivante >= 0) {
        cout_efface += Deplacement(capacites, e, ligne, suivante).size();
        e.colonne = derniere + 1 < COLONNES ? derniere + 1 : -1;
        cout_espaces += Deplacement(capacites, e, ligne, suivante).size();
        e.colonne = colonne;
    }
    if (cout_efface >= cout_espaces) {
        avant.Remet(e, ligne);
        return colonne;
    }
    sortie += prefixe + efface;
    return derniere + 1;
}

void RENDU::Ligne(ETAT_TERMINAL& e, const PAGE& cible, int ligne, bool efface_fin, std::string& sortie) const {
    const std::uint32_t* t = &cible[ligne * COLONNES];
    int debut_fin = COLONNES;
    if (efface_fin)
        while (debut_fin > 0 && Case_vide(t[debut_fin - 1]) && t[debut_fin - 1] == t[COLONNES - 1]) --debut_fin;
    for (int c = 0; c < COLONNES; ++c) {
        const int i = ligne * COLONNES + c;
        if (e.ombre[i] == t[c]) continue;
        if (c >= debut_fin) {
            Va(capacites, e, ligne, c, sortie);
            Attribut(e, t[c], sortie);
            sortie += capacites.mouvements.efface_fin_ligne;
            std::fill(e.ombre.begin() + i, e.ombre.begin() + (ligne + 1) * COLONNES, t[c]);
            return;
        }
        if (Case_vide(t[c])) {
            const int reprise = Efface_cases(e, cible, ligne, c, sortie);
            if (reprise > c) {
                c = reprise - 1;
                continue;
            }
        }
        Ecrit_case(e, t[c], ligne, c, sortie);
    }
}

void RENDU::Lignes(ETAT_TERMINAL& e, const PAGE& cible, std::string& sortie) const {
    const MOUVEMENTS& m = capacites.mouvements;
    const bool effacement = m.fond_efface && !m.efface_fin_ligne.empty();
    for (int l = 0; l < LIGNES_AFFICHEES; ++l) {
        if (Lignes_egales(&e.ombre[l * COLONNES], &cible[l * COLONNES])) continue;
        if (!effacement || !Case_vide(cible[l * COLONNES + COLONNES - 1])) {
            Ligne(e, cible, l, false, sortie);
            continue;
        }
        // Avec ou sans effacement de la fin de ligne : le plus court des deux.
        const REPERE depart(e, l);
        std::string par_effacement;
        Ligne(e, cible, l, true, par_effacement);
        const REPERE efface(e, l);
        depart.Remet(e, l);
        std::string sans;
        Ligne(e, cible, l, false, sans);
        if (par_effacement.size() < sans.size()) {
            efface.Remet(e, l);
            sortie += par_effacement;
        } else {
            sortie += sans;
        }
    }
}

bool RENDU::Curseur_montre(const ECRAN_TEXTE& e) const {
    const POSITION_CURSEUR p = e.curseur[e.page_affichee];
    return Curseur_visible(e) && p.ligne < LIGNES_AFFICHEES && p.colonne < COLONNES;
}

// Octets qu'il faudrait pour amener le terminal de etat à la cible, curseur compris.
std::size_t RENDU::Cout_curseur(const ETAT_TERMINAL& e, const ECRAN_TEXTE& ecran) const {
    if (!Curseur_montre(ecran)) return 0;
    const POSITION_CURSEUR p = ecran.curseur[ecran.page_affichee];
    return Deplacement(capacites, e, p.ligne, p.colonne).size();
}

std::size_t RENDU::Cout(ETAT_TERMINAL e, const PAGE& cible, const ECRAN_TEXTE& ecran) const {
    std::string s;
    Lignes(e, cible, s);
    return s.size() + Cout_curseur(e, ecran);
}

void RENDU::Defile_si_utile(ETAT_TERMINAL& etat, const PAGE& cible, const ECRAN_TEXTE& ecran, std::string& sortie) const {
    // Deux glissements au plus par image (une ligne insérée ici, une ôtée là).
    for (int passe = 0; passe < 2; ++passe) {
        std::size_t meilleur = Cout(etat, cible, ecran);
        std::string sequence;
        ETAT_TERMINAL retenu;
        for (const DEFILEMENT& d : Defilements_candidats(etat, cible)) {
            ETAT_TERMINAL essai = etat;
            std::string s = Defile(capacites, essai, d);
            if (s.empty()) continue;
            const std::size_t cout = s.size() + Cout(essai, cible, ecran);
            if (cout >= meilleur) continue;
            meilleur = cout;
            sequence = std::move(s);
            retenu = std::move(essai);
        }
        if (sequence.empty()) return;
        sortie += sequence;
        etat = std::move(retenu);
    }
}

void RENDU::Efface_tout(ETAT_TERMINAL& etat, const PAGE& cible, std::string& sortie) const {
    sortie += capacites.attributs_normaux;
    etat = ETAT_TERMINAL{};
    if (capacites.efface.empty()) return;  // sans clear, tout s'écrira case par case
    if (capacites.mouvements.fond_efface) {
        // L'effacement donne ce fond à tout l'écran : ces cases-là n'auront plus à partir.
        const std::uint32_t vide = Vide_le_plus_frequent(cible);
        Attribut(etat, vide, sortie);
        etat.ombre.fill(vide);
    }
    sortie += capacites.efface;
    etat.ligne = etat.colonne = 0;
}

// Un effacement complet ne peut l'emporter que si une bonne part de l'écran change.
bool RENDU::Beaucoup_change(const PAGE& cible) const {
    int changees = 0;
    for (int i = 0; i < CASES; ++i) changees += etat.ombre[i] != cible[i];
    return changees > CASES / 4;
}

void RENDU::Dessine(const ECRAN_TEXTE& e, std::string& sortie) {
    PAGE cible;
    const std::uint8_t* page = e.memoire.data() + e.page_affichee * TAILLE_PAGE;
    for (int i = 0; i < CASES; ++i) cible[i] = Case_visible(page[i * 2], page[i * 2 + 1]);
    if (tout_redessiner) {
        curseur_visible = -1;
        forme = nullptr;
    } else if (cible == etat.ombre) {
        // Le cas courant (une attente de touche qui présente à nouveau) : rien à chercher.
        return Curseur(e, sortie);
    }
    // Tout effacer et tout réécrire l'emporte parfois (écran vidé) : le plus court part.
    ETAT_TERMINAL plein;
    std::string complet;
    if (tout_redessiner || Beaucoup_change(cible)) {
        Efface_tout(plein, cible, complet);
        Lignes(plein, cible, complet);
    }
    if (!tout_redessiner) {
        ETAT_TERMINAL change = etat;
        std::string difference;
        Defile_si_utile(change, cible, e, difference);
        Lignes(change, cible, difference);
        if (complet.empty() || difference.size() + Cout_curseur(change, e) <= complet.size() + Cout_curseur(plein, e)) {
            complet = std::move(difference);
            plein = std::move(change);
        }
    }
    tout_redessiner = false;
    sortie += complet;
    etat = std::move(plein);
    Curseur(e, sortie);
}

void RENDU::Curseur(const ECRAN_TEXTE& e, std::string& sortie) {
    if (!Curseur_montre(e)) {
        if (curseur_visible != 0) sortie += capacites.cache_curseur;
        curseur_visible = 0;
        return;
    }
    // Pas de demi-bloc au terminal : grand curseur en bloc, petit en soulignement.
    const std::string* voulue = e.fin_curseur - e.debut_curseur >= 3 ? &capacites.bloc : &capacites.souligne;
    if (voulue != forme) sortie += *voulue;
    forme = voulue;
    const POSITION_CURSEUR p = e.curseur[e.page_affichee];
    Va(capacites, etat, p.ligne, p.colonne, sortie);
    if (curseur_visible != 1) sortie += capacites.montre_curseur;
    curseur_visible = 1;
}

}  // namespace pc::terminal
