// Ce que décide un joueur automatique à chaque question d'un tour : quels dés relancer
// (aucun : il s'arrête), puis le rang. L'ordinateur d'origine et l'expert s'y plient, pour
// qu'un tour se joue en silence ou pas à pas avec les mêmes décisions.
#pragma once
#include <array>

#include "yams/partie.h"
#include "yams/table_expert.h"

namespace yams {

using RELANCE = std::array<bool, NB_DES>;

class STRATEGIE {
public:
    virtual ~STRATEGIE() = default;
    virtual void Debut_tour(const PARTIE&) {}
    virtual RELANCE Relance(const PARTIE& partie) = 0;
    virtual int Rang(const PARTIE& partie) = 0;
};

// Les préférences et minimums de l'ordinateur d'origine, découpés question par question.
class STRATEGIE_ORIGINE : public STRATEGIE {
public:
    RELANCE Relance(const PARTIE& partie) override;
    int Rang(const PARTIE& partie) override;
};

// La stratégie solitaire optimale de la table.
class STRATEGIE_EXPERTE : public STRATEGIE {
public:
    explicit STRATEGIE_EXPERTE(const expert::TABLE& table) : table(table) {}
    void Debut_tour(const PARTIE& partie) override;
    RELANCE Relance(const PARTIE& partie) override;
    int Rang(const PARTIE& partie) override;

private:
    const expert::TABLE& table;
    expert::ETAT etat;
    double valeur_propre = 0;
    expert::TOUR tour;
};

// Après le premier lancer : relances puis choix du rang, dans case_jouee.
void Tour_silencieux(PARTIE& partie, STRATEGIE& strategie);

}  // namespace yams
