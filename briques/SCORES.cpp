/*
 * Keeps the best scores as text, one line per score, and converts both ways. Loading hands each
 * accepted line to Ajoute_score, which sorts and caps the list, so even a shuffled file comes out
 * best first. Entre_aux_meilleurs and Ajoute_score both rely on that order.
 */
#include "SCORES.h"

#include <algorithm>
#include <sstream>

#include "pc/fichiers/fichiers_utilisateur.h"

namespace briques {
namespace {

constexpr int POINTS_MAX = 99999999;

bool Nom_admis(const std::string& nom) {
    if (nom.empty() || nom.size() > LONGUEUR_NOM_SCORE) return false;
    // Bytes from 0x80 up are refused whether char is signed or not: they compare as negative or as
    // too large.
    return std::all_of(nom.begin(), nom.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

std::vector<SCORE> Lit_scores(const std::string& contenu) {
    std::vector<SCORE> scores;
    std::istringstream lignes(contenu);
    for (std::string ligne; std::getline(lignes, ligne);) {
        const std::size_t espace = ligne.find(' ');
        // At most eight characters, then checked as digits, reach std::stoi, so it can neither
        // throw nor overflow.
        if (espace == std::string::npos || espace == 0 || espace > 8) continue;
        const std::string chiffres = ligne.substr(0, espace);
        if (!std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        SCORE s{std::stoi(chiffres), ligne.substr(espace + 1)};
        if (s.points <= POINTS_MAX && Nom_admis(s.nom)) Ajoute_score(scores, s);
    }
    return scores;
}

std::string Texte_scores(const std::vector<SCORE>& scores) {
    std::string texte;
    for (const SCORE& s : scores) texte += std::to_string(s.points) + " " + s.nom + "\n";
    return texte;
}

// A tie with the tenth score is refused, as Ajoute_score would place it eleventh and drop it.
// back() is read only on a full list.
bool Entre_aux_meilleurs(const std::vector<SCORE>& scores, int points) {
    return points > 0 && (scores.size() < NB_MEILLEURS || points > scores.back().points);
}

void Ajoute_score(std::vector<SCORE>& scores, const SCORE& score) {
    // The reversed comparison suits a descending list: adding 50 to 80, 50, 30 inserts it just
    // before 30.
    auto place = std::upper_bound(scores.begin(), scores.end(), score,
                                  [](const SCORE& a, const SCORE& b) { return a.points > b.points; });
    scores.insert(place, score);
    if (scores.size() > NB_MEILLEURS) scores.resize(NB_MEILLEURS);
}

std::filesystem::path Chemin_scores() {
    // An empty folder path is returned as is, so callers can test for it instead of using a
    // relative "scores".
    const std::filesystem::path dossier = pc::Dossier_utilisateur(pc::DOSSIER_UTILISATEUR::DONNEES, "briques");
    return dossier.empty() ? dossier : dossier / "scores";
}

std::vector<SCORE> Charge_scores() {
    std::string contenu;
    const std::filesystem::path chemin = Chemin_scores();
    if (chemin.empty() || !pc::Lit_fichier_utilisateur(chemin, contenu)) return {};
    return Lit_scores(contenu);
}

bool Enregistre_scores(const std::vector<SCORE>& scores) {
    const std::filesystem::path chemin = Chemin_scores();
    return !chemin.empty() && pc::Ecrit_fichier_utilisateur(chemin, Texte_scores(scores));
}

}  // namespace briques
