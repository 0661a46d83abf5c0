// Disque des essais : le vrai, avec des pannes posées à la demande.
#pragma once
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <cstdint>

#include "pc/fichiers/disque.h"
#include "pc/fichiers/fichiers_dos.h"

namespace essais {

class DISQUE_PIEGE : public pc::DISQUE {
public:
    explicit DISQUE_PIEGE(pc::DISQUE& reel) : reel(reel) { pc::Installe_disque(this); }
    ~DISQUE_PIEGE() override { pc::Installe_disque(nullptr); }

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

    std::int64_t octets_ecrits = 0;

    int Liste(std::vector<std::string>& noms) override { return reel.Liste(noms); }
    bool Existe(const std::string& nom) override { return reel.Existe(nom); }
    int Ouvre(const std::string& nom, pc::MODE_DOS mode, POIGNEE& p) override { return reel.Ouvre(nom, mode, p); }
    int Cree(const std::string& nom, POIGNEE& p) override { return reel.Cree(nom, p); }
    int Lit(POIGNEE p, void* t, std::size_t n, std::size_t& lus) override { return reel.Lit(p, t, n, lus); }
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
    int Taille(POIGNEE p, std::uint64_t& t) override { return reel.Taille(p, t); }
    int Synchronise(POIGNEE p) override { return code_synchronise ? code_synchronise : reel.Synchronise(p); }
    int Ferme(POIGNEE p) override { return reel.Ferme(p); }
    int Cree_a_cote(const std::string& nom, POIGNEE& p, std::string& provisoire, std::string& cible,
                    const std::string& modele) override {
        return reel.Cree_a_cote(nom, p, provisoire, cible, modele);
    }
    int Garde(const std::string& nom, std::string& garde) override { return reel.Garde(nom, garde); }
    int Echange(const std::string& de, const std::string& vers) override {
        if (int code = Panne_de_remplacement(vers)) return code;
        return sans_echange ? pc::DOS_FONCTION_INVALIDE : reel.Echange(de, vers);
    }
    int Remplace(const std::string& de, const std::string& vers) override {
        if (int code = Panne_de_remplacement(vers)) return code;
        return reel.Remplace(de, vers);
    }
    int Synchronise_dossier(const std::string& nom) override { return reel.Synchronise_dossier(nom); }
    int Supprime(const std::string& nom) override { return reel.Supprime(nom); }
    int Ecriture_possible(const std::string& nom) override { return reel.Ecriture_possible(nom); }
    int Verrouille(const std::string& nom, const std::string& modele, bool attendre, POIGNEE& p,
                   long& detenteur) override {
        return reel.Verrouille(nom, modele, attendre, p, detenteur);
    }
    bool Verrou_en_place(const std::string& nom, POIGNEE p) override { return reel.Verrou_en_place(nom, p); }
    void Deverrouille(POIGNEE p) override { reel.Deverrouille(p); }
    // Le sauvetage va ailleurs que le dossier plein : il passe.
    int Sauvetage(const std::string& nom, const void* o, std::size_t n, std::string& chemin) override {
        return reel.Sauvetage(nom, o, n, chemin);
    }

private:
    int Panne_de_remplacement(const std::string& vers) const {
        if (attente_remplace.count() > 0) std::this_thread::sleep_for(attente_remplace);
        return code_remplace != 0 && vers.ends_with(remplace_en_panne) ? code_remplace : 0;
    }

    pc::DISQUE& reel;
};

}  // namespace essais
