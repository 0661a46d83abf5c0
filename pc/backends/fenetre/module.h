// Ce que le module de la fenêtre, seul lié à SDL2, offre à l'exécutable qui l'ouvre.
#pragma once
#include <cstdint>
#include <string>

#include "pc/backend.h"
#include "pc/texte/ecran_texte.h"

namespace pc::fenetre {

constexpr int VERSION_MODULE = 1;

struct ENTREES_MODULE {
    int version = VERSION_MODULE;
    // Sans terminal : la fenêtre montre tout et devient le pilote. Faux, avec la raison.
    bool (*Installe)(const char* nom, std::string& raison) = nullptr;
    // Un pilote qui laisse le texte à texte et met le graphique et le son dans la fenêtre ;
    // nul s'il ne peut être fait. descripteur_signaux, echeance_clavier : voir installe.h.
    BACKEND* (*Adjoint)(const char* nom, BACKEND& texte, int descripteur_signaux,
                        std::int64_t (*echeance_clavier)()) = nullptr;
};

// Les entrées telles que le module les construit.
const ENTREES_MODULE& Entrees_module();

// Le symbole que cherche le chargeur. ecran : l'écran de l'exécutable ; nul en retour si
// le module n'y voit pas le même (il se serait lié à sa propre copie de la machine).
using POINT_ENTREE = const ENTREES_MODULE* (*)(const ECRAN_TEXTE* ecran);
inline constexpr const char* NOM_POINT_ENTREE = "pc_fenetre_entrees";

}  // namespace pc::fenetre
