// Disque des essais : le vrai, avec des pannes posées à la demande (le sauvetage, qui va
// ailleurs que le dossier plein, passe).
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "pc/tests/disque_relais.h"

namespace essais {

class DISQUE_PIEGE : public DISQUE_RELAIS {
public:
    using DISQUE_RELAIS::DISQUE_RELAIS;

    // Au-delà de ce nombre d'octets écrits en tout, l'écriture s'arrête court :
    // disque plein (compte écrit rendu, code 0) ou défaut d'écriture (code 29).
    std::int64_t octets_avant_panne = -1;
    bool defaut_plutot_que_plein = false;
    int code_synchronise = 0;  // rendu par Synchronise
    // Chaque remplacement attend d'abord (deux programmes qui se croisent) ; celui
    // d'un nom qui finit par remplace_en_panne rend code_remplace.
    std::chrono::milliseconds attente_remplace{0};
    int code_remplace = 0;
    std::string remplace_en_panne;
    // Un système de fichiers qui ne sait pas échanger deux noms.
    bool sans_echange = false;

    // Running total over all handles, never reset here, so the budget is shared by every file
    // written through this object.
    std::int64_t octets_ecrits = 0;

    int Ecrit(POIGNEE p, const void* t, std::size_t n, std::size_t& ecrits) override {
        ecrits = 0;
        std::size_t permis = n;
        if (octets_avant_panne >= 0)
            permis = static_cast<std::size_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(
                static_cast<std::int64_t>(n), octets_avant_panne - octets_ecrits)));
        if (int code = reel.Ecrit(p, t, permis, ecrits)) return code;
        octets_ecrits += static_cast<std::int64_t>(ecrits);
        if (ecrits < n && defaut_plutot_que_plein) return pc::DOS_DEFAUT_ECRITURE;
        return 0;
    }
    int Synchronise(POIGNEE p) override { return code_synchronise ? code_synchronise : reel.Synchronise(p); }
    int Echange(const std::string& de, const std::string& vers) override {
        if (int code = Panne_de_remplacement(vers)) return code;
        return sans_echange ? pc::DOS_FONCTION_INVALIDE : reel.Echange(de, vers);
    }
    int Remplace(const std::string& de, const std::string& vers) override {
        if (int code = Panne_de_remplacement(vers)) return code;
        return reel.Remplace(de, vers);
    }

private:
    int Panne_de_remplacement(const std::string& vers) const {
        if (attente_remplace.count() > 0) std::this_thread::sleep_for(attente_remplace);
        return code_remplace != 0 && vers.ends_with(remplace_en_panne) ? code_remplace : 0;
    }
};

}  // namespace essais
