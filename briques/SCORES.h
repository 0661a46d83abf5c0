// Les dix meilleurs scores de --partie, avec un nom, dans $XDG_DATA_HOME/briques/scores :
// une ligne « points nom » par score. Une ligne illisible est passée : un fichier abîmé
// n'arrête jamais le jeu, et la prochaine écriture le remet au propre.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace briques {

constexpr std::size_t NB_MEILLEURS = 10;
constexpr std::size_t LONGUEUR_NOM_SCORE = 12;

struct SCORE {
    int points = 0;
    std::string nom;
};

// Les meilleurs d'abord, dix au plus.
std::vector<SCORE> Lit_scores(const std::string& contenu);
std::string Texte_scores(const std::vector<SCORE>& scores);
bool Entre_aux_meilleurs(const std::vector<SCORE>& scores, int points);
// Rangé à sa place, après les égaux plus anciens ; le onzième tombe.
void Ajoute_score(std::vector<SCORE>& scores, const SCORE& score);

std::filesystem::path Chemin_scores();
std::vector<SCORE> Charge_scores();
bool Enregistre_scores(const std::vector<SCORE>& scores);

}  // namespace briques
