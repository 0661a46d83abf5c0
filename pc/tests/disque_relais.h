// Disque des essais qui passe tout au vrai, installé le temps de sa vie : les disques
// d'essai (pannes, journal) n'y redisent que ce qu'ils changent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/fichiers/disque.h"
#include "pc/fichiers/fichiers_dos.h"

namespace essais {

// Base for the test disks: every call goes to reel with its arguments, result code and output
// values unchanged. A derived disk overrides just the calls it alters or records, and calls reel
// itself from there.
class DISQUE_RELAIS : public pc::DISQUE {
public:
    // The disk is installed before the members of a derived class are built, so a derived
    // constructor must not cause disk calls that reach its own overrides too early.
    explicit DISQUE_RELAIS(pc::DISQUE& reel) : reel(reel) { pc::Installe_disque(this); }
    // Passes nullptr, not the disk that was installed before, so keep one relay alive at a time.
    ~DISQUE_RELAIS() override { pc::Installe_disque(nullptr); }
    // A copy would not be installed, yet its destructor would still uninstall the original.
    DISQUE_RELAIS(const DISQUE_RELAIS&) = delete;
    DISQUE_RELAIS& operator=(const DISQUE_RELAIS&) = delete;

    int Liste(std::vector<std::string>& noms) override { return reel.Liste(noms); }
    bool Existe(const std::string& nom) override { return reel.Existe(nom); }
    // The handle is the one reel gave, so a derived disk can use it as a key and still pass it
    // back.
    int Ouvre(const std::string& nom, pc::MODE_DOS mode, POIGNEE& p) override { return reel.Ouvre(nom, mode, p); }
    int Cree(const std::string& nom, POIGNEE& p) override { return reel.Cree(nom, p); }
    int Lit(POIGNEE p, void* t, std::size_t n, std::size_t& lus) override { return reel.Lit(p, t, n, lus); }
    // The count matters as much as the code: a full disk shows as a short count with code 0.
    int Ecrit(POIGNEE p, const void* t, std::size_t n, std::size_t& ecrits) override {
        return reel.Ecrit(p, t, n, ecrits);
    }
    int Taille(POIGNEE p, std::uint64_t& t) override { return reel.Taille(p, t); }
    int Synchronise(POIGNEE p) override { return reel.Synchronise(p); }
    int Ferme(POIGNEE p) override { return reel.Ferme(p); }
    int Cree_a_cote(const std::string& nom, POIGNEE& p, std::string& provisoire, std::string& cible,
                    const std::string& modele) override {
        return reel.Cree_a_cote(nom, p, provisoire, cible, modele);
    }
    int Garde(const std::string& nom, std::string& garde) override { return reel.Garde(nom, garde); }
    int Echange(const std::string& de, const std::string& vers) override { return reel.Echange(de, vers); }
    int Remplace(const std::string& de, const std::string& vers) override { return reel.Remplace(de, vers); }
    int Synchronise_dossier(const std::string& nom) override { return reel.Synchronise_dossier(nom); }
    int Supprime(const std::string& nom) override { return reel.Supprime(nom); }
    int Ecriture_possible(const std::string& nom) override { return reel.Ecriture_possible(nom); }
    int Verrouille(const std::string& nom, const std::string& modele, bool attendre, POIGNEE& p,
                   long& detenteur) override {
        return reel.Verrouille(nom, modele, attendre, p, detenteur);
    }
    bool Verrou_en_place(const std::string& nom, POIGNEE p) override { return reel.Verrou_en_place(nom, p); }
    void Deverrouille(POIGNEE p) override { reel.Deverrouille(p); }
    int Sauvetage(const std::string& nom, const void* o, std::size_t n, std::string& chemin) override {
        return reel.Sauvetage(nom, o, n, chemin);
    }

protected:
    // Held by reference and not owned: it must outlive the relay.
    pc::DISQUE& reel;
};

}  // namespace essais
