// Disque des essais qui tient le journal de ce qu'il fait au vrai : de quoi dire ce qu'une
// coupure de courant laisserait, à n'importe quel instant d'une sauvegarde.
//
// Ce qui survit à une coupure, au pire de ce que promet le système : un contenu mis sur
// disque (fsync) ; les noms tels que le dernier passage du dossier sur disque les a laissés,
// puis un nombre quelconque des changements de noms suivants, dans leur ordre (le journal du
// système de fichiers les garde en ordre) ; d'un fichier jamais mis sur disque, n'importe quel
// début de ce qui y était écrit. Les fichiers du dossier avant l'essai sont sur disque.
#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pc/tests/disque_relais.h"

namespace essais {

class DISQUE_JOURNAL : public DISQUE_RELAIS {
public:
    struct EVENEMENT {
        enum GENRE { NOMS, ECRIT, TRONQUE, CONTENU_SUR_DISQUE, DOSSIER_SUR_DISQUE } genre;
        std::map<std::string, int> noms;  // NOMS : les noms après le changement
        int fichier = -1;
        std::string octets;  // ECRIT : ce qui s'ajoute
    };

    explicit DISQUE_JOURNAL(pc::DISQUE& reel) : DISQUE_RELAIS(reel) {
        for (const auto& e : std::filesystem::directory_iterator("."))
            if (e.is_regular_file()) {
                const int f = Nouveau();
                std::ifstream in(e.path(), std::ios::binary);
                initiaux[f] = std::string(std::istreambuf_iterator<char>(in), {});
                noms[e.path().filename().string()] = f;
            }
        noms_initiaux = noms;
    }

    std::vector<EVENEMENT> evenements;

    // Les fichiers (nom, contenu) que laisserait une coupure juste avant l'événement k.
    std::map<std::string, std::string> Apres_coupure(std::size_t k, std::mt19937& hasard) const {
        std::map<std::string, int> sur_disque = noms_initiaux;
        std::vector<std::map<std::string, int>> suivants;
        std::map<int, std::string> ecrit, durable = initiaux;
        for (std::size_t i = 0; i < k && i < evenements.size(); ++i) {
            const EVENEMENT& e = evenements[i];
            if (e.genre == EVENEMENT::NOMS) suivants.push_back(e.noms);
            if (e.genre == EVENEMENT::ECRIT) ecrit[e.fichier] += e.octets;
            if (e.genre == EVENEMENT::TRONQUE) ecrit[e.fichier].clear(), durable.erase(e.fichier);
            if (e.genre == EVENEMENT::CONTENU_SUR_DISQUE) durable[e.fichier] = ecrit[e.fichier];
            if (e.genre == EVENEMENT::DOSSIER_SUR_DISQUE && !suivants.empty()) {
                sur_disque = suivants.back();
                suivants.clear();
            }
        }
        const std::size_t gardes = std::uniform_int_distribution<std::size_t>(0, suivants.size())(hasard);
        if (gardes > 0) sur_disque = suivants[gardes - 1];
        std::map<std::string, std::string> fichiers;
        for (const auto& [nom, f] : sur_disque) {
            if (auto d = durable.find(f); d != durable.end()) {
                fichiers[nom] = d->second;
                continue;
            }
            const std::string& tout = ecrit[f];
            fichiers[nom] = tout.substr(0, std::uniform_int_distribution<std::size_t>(0, tout.size())(hasard));
        }
        return fichiers;
    }

    int Ouvre(const std::string& nom, pc::MODE_DOS mode, POIGNEE& p) override {
        const int code = reel.Ouvre(nom, mode, p);
        if (code == 0) poignees[p] = Fichier_de(nom);
        return code;
    }
    int Cree(const std::string& nom, POIGNEE& p) override {
        const bool existait = noms.count(Base(nom)) != 0;
        const int code = reel.Cree(nom, p);
        if (code != 0) return code;
        if (existait) {
            poignees[p] = noms[Base(nom)];
            evenements.push_back({EVENEMENT::TRONQUE, {}, poignees[p], {}});
        } else {
            poignees[p] = Nouveau();
            Change_nom(Base(nom), poignees[p]);
        }
        return 0;
    }
    int Ecrit(POIGNEE p, const void* t, std::size_t n, std::size_t& ecrits) override {
        const int code = reel.Ecrit(p, t, n, ecrits);
        if (ecrits > 0 && poignees.count(p))
            evenements.push_back({EVENEMENT::ECRIT, {}, poignees[p], std::string(static_cast<const char*>(t), ecrits)});
        return code;
    }
    int Synchronise(POIGNEE p) override {
        const int code = reel.Synchronise(p);
        if (code == 0 && poignees.count(p)) evenements.push_back({EVENEMENT::CONTENU_SUR_DISQUE, {}, poignees[p], {}});
        return code;
    }
    int Ferme(POIGNEE p) override {
        poignees.erase(p);
        return reel.Ferme(p);
    }
    int Cree_a_cote(const std::string& nom, POIGNEE& p, std::string& provisoire, std::string& cible,
                    const std::string& modele) override {
        const int code = reel.Cree_a_cote(nom, p, provisoire, cible, modele);
        if (code != 0) return code;
        poignees[p] = Nouveau();
        Change_nom(Base(provisoire), poignees[p]);
        return 0;
    }
    int Garde(const std::string& nom, std::string& garde) override {
        const int code = reel.Garde(nom, garde);
        if (code == 0) Change_nom(Base(garde), noms[Base(nom)]);
        return code;
    }
    int Echange(const std::string& de, const std::string& vers) override {
        const int code = reel.Echange(de, vers);
        if (code == 0) {
            std::map<std::string, int> n = noms;
            std::swap(n[Base(de)], n[Base(vers)]);
            Nouveaux_noms(n);
        }
        return code;
    }
    int Remplace(const std::string& de, const std::string& vers) override {
        const int code = reel.Remplace(de, vers);
        if (code == 0) {
            std::map<std::string, int> n = noms;
            n[Base(vers)] = n[Base(de)];
            n.erase(Base(de));
            Nouveaux_noms(n);
        }
        return code;
    }
    int Synchronise_dossier(const std::string& nom) override {
        const int code = reel.Synchronise_dossier(nom);
        if (code == 0) evenements.push_back({EVENEMENT::DOSSIER_SUR_DISQUE, {}, -1, {}});
        return code;
    }
    int Supprime(const std::string& nom) override {
        const int code = reel.Supprime(nom);
        if (code == 0 && noms.count(Base(nom))) {
            std::map<std::string, int> n = noms;
            n.erase(Base(nom));
            Nouveaux_noms(n);
        }
        return code;
    }

private:
    static std::string Base(const std::string& nom) { return std::filesystem::path(nom).filename().string(); }
    int Nouveau() { return prochain++; }
    int Fichier_de(const std::string& nom) {
        auto t = noms.find(Base(nom));
        return t != noms.end() ? t->second : -1;
    }
    void Change_nom(const std::string& nom, int fichier) {
        std::map<std::string, int> n = noms;
        n[nom] = fichier;
        Nouveaux_noms(n);
    }
    void Nouveaux_noms(std::map<std::string, int> n) {
        noms = std::move(n);
        evenements.push_back({EVENEMENT::NOMS, noms, -1, {}});
    }

    int prochain = 0;
    std::map<std::string, int> noms, noms_initiaux;
    std::map<int, std::string> initiaux;
    std::map<POIGNEE, int> poignees;
};

}  // namespace essais
