// Pilote de disque sur les fichiers de l'hôte, dans un dossier donné.
#pragma once
#include <string>
#include <utility>

#include "pc/disque.h"

namespace pc {

class DISQUE_POSIX : public DISQUE {
public:
    explicit DISQUE_POSIX(std::string dossier = ".") : dossier(std::move(dossier)) {}

    int Liste(std::vector<std::string>& noms) override;
    int Ouvre(const std::string& nom, MODE_DOS mode, POIGNEE& poignee) override;
    int Cree(const std::string& nom, POIGNEE& poignee) override;
    int Lit(POIGNEE poignee, void* tampon, std::size_t taille, std::size_t& lus) override;
    int Ecrit(POIGNEE poignee, const void* tampon, std::size_t taille, std::size_t& ecrits) override;
    int Taille(POIGNEE poignee, std::uint64_t& taille) override;
    int Synchronise(POIGNEE poignee) override;
    int Ferme(POIGNEE poignee) override;
    int Remplace(const std::string& de, const std::string& vers) override;
    int Supprime(const std::string& nom) override;

private:
    std::string Chemin(const std::string& nom) const { return dossier + "/" + nom; }
    std::string dossier;
};

}  // namespace pc
