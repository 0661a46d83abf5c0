// Pilote sans appareil, pour le travail en ligne de commande : ni écran ni clavier,
// l'horloge de l'hôte, la sortie standard en UTF-8.
#pragma once
#include "pc/backend.h"

namespace pc::hote {

class SANS_ECRAN : public BACKEND {
public:
    void Presente_texte(const ECRAN_TEXTE&) override {}
    // Aucune touche ne viendra : une attente sans limite finit le programme.
    void Attend_entree(std::int64_t delai_us) override;
    std::int64_t Temps_us() override;
    INSTANT Maintenant() override;
    void Sonnerie() override {}
    void Sortie_standard(std::string_view cp437) override;
    void Sortie_standard_utf8(std::string_view utf8) override;
    std::string Vide_sortie_standard() override;
    [[noreturn]] void Termine(int statut) override;

private:
    int erreur_ecriture = 0;  // la première erreur d'une écriture courte
};

}  // namespace pc::hote
